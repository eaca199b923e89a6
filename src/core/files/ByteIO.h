#pragma once

// Bounds-checked access to a file image held in memory. Records are packed little-endian images, so they are
// copied whole; every read checks the bytes left first and never reads past the end.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace tallyvane {

// A file that does not hold what its format says; the message names the file, the item and the offset.
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class ByteReader
{
public:
    ByteReader(std::span<const uint8_t> bytes, std::string name) : m_bytes(bytes), m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    std::size_t size() const { return m_bytes.size(); }
    std::size_t offset() const { return m_offset; }
    std::size_t remaining() const { return m_bytes.size() - m_offset; }

    [[noreturn]] void fail(const std::string& what) const { throw FormatError(m_name + ": " + what); }

    void need(std::size_t n, const char* what) const
    {
        if (n > remaining()) [[unlikely]]
            failTruncated(n, what);
    }

    [[noreturn, gnu::cold, gnu::noinline]] void failTruncated(std::size_t n, const char* what) const
    {
        fail("truncated: needs " + std::to_string(n) + " bytes for " + what + " at offset " + std::to_string(m_offset) +
             ", only " + std::to_string(remaining()) + " left");
    }

    void readBytes(void* dst, std::size_t n, const char* what)
    {
        need(n, what);
        if (n > 0)
            std::memcpy(dst, m_bytes.data() + m_offset, n);
        m_offset += n;
    }

    // One record or integer, copied as it lies in the file.
    template <typename T>
    T read(const char* what)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        readBytes(&value, sizeof(T), what);
        return value;
    }

    int32_t readInt32(const char* what) { return read<int32_t>(what); }
    int16_t readInt16(const char* what) { return read<int16_t>(what); }
    uint8_t readByte(const char* what) { return read<uint8_t>(what); }

    // A count of records that follow: refused when negative or when the records would run past the end.
    std::size_t readCount(const char* what, std::size_t recordSize)
    {
        const std::size_t at = m_offset;
        const int32_t count = readInt32(what);
        checkCount(count, at, what, recordSize);
        return static_cast<std::size_t>(count);
    }

    void checkCount(int64_t count, std::size_t at, const char* what, std::size_t recordSize) const
    {
        if (count < 0)
            fail(std::string("damaged: negative ") + what + " " + std::to_string(count) + " at offset " +
                 std::to_string(at));
        const uint64_t bytes = static_cast<uint64_t>(count) * recordSize;
        if (bytes > remaining())
            fail(std::string("damaged: ") + what + " " + std::to_string(count) + " needs " + std::to_string(bytes) +
                 " bytes at offset " + std::to_string(m_offset) + ", only " + std::to_string(remaining()) + " left");
    }

    // count records into out (replacing its contents); count already checked against the bytes left.
    template <typename T>
    void readRecords(std::vector<T>& out, std::size_t count, const char* what)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        static_assert(alignof(T) == 1, "records are packed images of the file");
        need(count * sizeof(T), what);
        // Copy-constructing from the image copies each record once; resize() would first run every default
        // initializer of the nested records, which costs more than the copy itself.
        const T* first = reinterpret_cast<const T*>(m_bytes.data() + m_offset);
        out.assign(first, first + count);
        m_offset += count * sizeof(T);
    }

    void seek(std::size_t position, const char* what)
    {
        if (position > m_bytes.size())
            fail(std::string("damaged: ") + what + " at offset " + std::to_string(position) + " lies past the end (" +
                 std::to_string(m_bytes.size()) + " bytes)");
        m_offset = position;
    }

private:
    std::span<const uint8_t> m_bytes;
    std::string m_name;
    std::size_t m_offset = 0;
};

class ByteWriter
{
public:
    explicit ByteWriter(std::string& out) : m_out(out) {}

    void writeBytes(const void* data, std::size_t n)
    {
        if (n > 0)
            m_out.append(static_cast<const char*>(data), n);
    }

    template <typename T>
    void write(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        writeBytes(&value, sizeof(T));
    }

    void writeInt32(int32_t value) { write(value); }
    void writeByte(uint8_t value) { write(value); }

    template <typename T>
    void writeRecords(const std::vector<T>& records)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        writeBytes(records.data(), records.size() * sizeof(T));
    }

    std::size_t size() const { return m_out.size(); }

private:
    std::string& m_out;
};

} // namespace tallyvane
