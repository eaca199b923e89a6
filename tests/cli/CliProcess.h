/*
 * Helpers that run the CLI binary through the shell in a per-test scratch directory and return its
 * exit status and both output streams. Arguments are single-quoted and the command is prefixed
 * with a cd into the directory, so relative file names resolve there. Output goes to two hidden
 * files, which are read back and deleted. ScratchDir builds its name from the running gtest test,
 * so it must be constructed inside a test body.
 */
#pragma once

// Runs the built tallyvane-cli as a separate process, as scripts and the tests that build fixtures do, in a
// scratch directory of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tallyvane::cli::test {

namespace fs = std::filesystem;

// TV_TEST_DATA_DIR is a macro the build has to define, or this does not compile.
inline fs::path dataDir()
{
    return fs::path(TV_TEST_DATA_DIR) / "cli";
}

inline std::string readBytes(const fs::path& path)
{
    // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string
    // instead of an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeBytes(const fs::path& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary);
    out << data;
}

// A fresh directory for one test, removed afterwards.
class ScratchDir
{
public:
    ScratchDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps concurrent runs of the same test apart.
        std::string name =
            std::string("tv-cli-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid());
        // Parameterized tests have names such as "Files/LayoutFiles" and
        // "ComeBackUnchanged/Batting". Turning '/' into '_' keeps the name a single path
        // component.
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_path = fs::temp_directory_path() / name;
        // Clears anything left behind by an earlier run that had the same name, so each test
        // starts empty.
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchDir() { fs::remove_all(m_path); }
    // Copying is deleted so only one object removes the directory.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const fs::path& path() const { return m_path; }
    fs::path operator/(const std::string& name) const { return m_path / name; }

private:
    fs::path m_path;
};

struct CliResult
{
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    // Each embedded quote becomes '\'' (close, escaped quote, reopen). For example, it's becomes
    // 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the command line in dir (shell quoting applied), capturing both streams.
inline CliResult runProgram(const std::vector<std::string>& args, const fs::path& dir)
{
    std::string command = "cd " + shellQuoted(dir.string()) + " &&";
    for (const auto& arg : args)
        command += " " + shellQuoted(arg);
    const fs::path out = dir / ".stdout";
    const fs::path err = dir / ".stderr";
    command += " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string());
    const int raw = std::system(command.c_str());
    CliResult result;
    // A process killed by a signal reports -1, which is the same as CliResult's default.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readBytes(out);
    result.err = readBytes(err);
    // Removing the capture files keeps them out of later directory listings made by the tests.
    fs::remove(out);
    fs::remove(err);
    return result;
}

inline CliResult runCli(std::vector<std::string> args, const fs::path& dir)
{
    // args is taken by value, so prepending the binary path leaves the caller's vector unchanged.
    args.insert(args.begin(), TV_CLI_PATH);
    return runProgram(args, dir);
}

} // namespace tallyvane::cli::test
