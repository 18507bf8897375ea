// The few calls of the file layer that differ between operating systems:
// what a path stands for after links, a file's identity, and opening, reading,
// writing and closing files by descriptor number. Each system has its own
// source file with these functions: platform_files_posix.cc for POSIX
// systems, platform_files_windows.cc for Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/files.h"

namespace korvel::platform {

// What the path stands for after links; a link that leads nowhere is Other.
FileKind kindAfterLinks(const std::filesystem::path& path);
// The identity (device and file number) after links.
std::optional<FileId> idAfterLinks(const std::filesystem::path& path);
// A regular file opened for reading, without waiting on a FIFO or a device:
// its descriptor, or -1 when it is not a regular file or cannot be opened.
int openRegularForReading(const std::filesystem::path& path);
// A regular file created or emptied for writing, without waiting: its
// descriptor, or -1 when it is not a regular file or cannot be opened.
int openRegularForWriting(const std::filesystem::path& path);
// Bytes read: the number, 0 at the end, -1 on an error.
long readBytes(int descriptor, char* to, std::size_t size);
bool seekTo(int descriptor, std::uint64_t offset);
// False unless every byte was written.
bool writeBytes(int descriptor, const char* bytes, std::size_t size);
// False when the close reports an error.
bool closeDescriptor(int descriptor);
// What the system said of the last of these calls that failed ("Permission
// denied", "No space left on device"), for messages.
std::string lastFileError();

}  // namespace korvel::platform
