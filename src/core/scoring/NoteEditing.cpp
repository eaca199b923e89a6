/*
 * Converts the scorer's note between the editor's form, with "\n" line breaks, and the stored
 * form, with "\r\n", and cuts it to kNoteTextLimit characters. fitNoteText and StoreNoteText both
 * go through fittedStoredText, so a fitted text is exactly what would be stored.
 */
#include "scoring/NoteEditing.h"

#include "model/Innings.h"
#include "model/TextCodec.h"

namespace tallyvane {

namespace {

// Adds '\r' before each '\n' not already preceded by one, so "a\nb" becomes "a\r\nb" and an
// existing "\r\n" stays as it is.
std::string storedLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

// Drops each '\r' directly followed by '\n'; a lone '\r' is kept.
std::string editorLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

// The stored form cut to the limit in characters and in bytes.
std::string fittedStoredText(std::string_view editorText)
{
    std::string stored = fitText(storedLineBreaks(editorText), kNoteTextLimit + 1);
    std::size_t characters = characterCount(stored);
    // Each pass removes one UTF-8 character by stepping back over continuation bytes (10xxxxxx) to
    // its lead byte.
    while (characters > kNoteTextLimit) {
        // Drop the last character, whole.
        std::size_t end = stored.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(stored[end]) & 0xC0) == 0x80)
            --end;
        stored.resize(end);
        --characters;
    }
    // A cut between '\r' and '\n' would leave half a line break, so the lone '\r' goes.
    if (!stored.empty() && stored.back() == '\r')
        stored.pop_back();
    return stored;
}

} // namespace

std::string OpenNote(Game& game)
{
    return editorLineBreaks(fieldUtf8(FindOrAddNote(game).text));
}

std::string fitNoteText(std::string_view editorText)
{
    return editorLineBreaks(fittedStoredText(editorText));
}

bool StoreNoteText(Game& game, std::string_view editorText)
{
    NOTE note;
    setFieldUtf8(note.text, fittedStoredText(editorText));
    return StoreNote(game, note);
}

} // namespace tallyvane
