// Desktop Entry files (the menu entry, the login entry) that name a program
// by its full path in Exec and TryExec. The path is written as the Desktop
// Entry rules say: in Exec quoted whole when it holds a reserved character
// ('"', '`', '$' and '\' then behind a backslash); in every value escaped as
// a string (a backslash doubled, a tab \t, a line break \n, a carriage
// return \r). What no desktop could start is refused rather than written: a
// path that is not UTF-8 (key files are UTF-8), one with another control
// character (none may stand in a value), and one with a '%': the rules
// write it "%%", but GLib's desktops look the program up before they expand
// it, and find no "%%" folder.
#pragma once

#include <string>
#include <string_view>

namespace desktop_entry {

// What keeps `path` out of an entry ("a byte that is not UTF-8"); empty
// when it can stand in one.
std::string UnwritablePath(std::string_view path);
// `text` as a string value.
std::string StringValue(std::string_view text);
// The Exec value that starts `program` with no arguments.
std::string ExecValue(std::string_view program);

// The entry at `path`, read whole (an entry is small: past 64 KB it is not
// one); false, with errno set, when it cannot be read or is not a plain file.
bool ReadEntryFile(const std::string& path, std::string& text);

// Reads `text` back as a desktop reads it, with the checks of
// desktop-file-validate that such an entry can meet: a [Desktop Entry]
// group first and alone, each line UTF-8 with no control character,
// "Key=value" lines with no key twice, Type=Application, a Name; then
// TryExec and Exec, unescaped and unquoted, must each name exactly
// `program`. Empty when all hold, else what is wrong.
std::string EntryProblem(const std::string& text, const std::string& program);

}  // namespace desktop_entry
