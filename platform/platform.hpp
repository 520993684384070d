// The only door to the operating system. Everything the program needs from
// the platform (files, console streams, full paths, the command interpreter,
// console interrupts, the floating-point mode, process exit) is declared here
// and implemented once for POSIX and once for Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tensor3d::platform {

// An open file or standard stream. Plain value type; the platform owns the meaning.
struct FileHandle {
  std::intptr_t value = -1;
  [[nodiscard]] bool isOpen() const { return value != -1; }
};

// Why an open failed, in the system's own terms; None on success.
// Exists: only a new file was asked for.
enum class OpenFailure { None, NotFound, AccessDenied, BadName, NoDevice, Exists, Other };

// Result of an open: the handle, or why there is none.
struct OpenResult {
  FileHandle handle;
  OpenFailure failure = OpenFailure::None;
};

FileHandle standardInput();
FileHandle standardOutput();
FileHandle standardError();

// Opens an existing file for sequential reading.
OpenResult openForReading(const std::string& path);
// Creates the file, or truncates an existing one, for sequential writing.
OpenResult openForWriting(const std::string& path);
// Opens a pipe or a device that exists for sequential writing without
// waiting for a reader: a pipe that no one reads fails at once (NoDevice).
OpenResult openPipeOrDeviceForWriting(const std::string& path);
// Opens a file that exists for sequential writing, keeping its bytes: whether
// a file may be written, asked before anything is done to it.
OpenResult openExistingForWriting(const std::string& path);
// Creates a new file beside `name` (in its folder) under a name of its own,
// made unique by the system as the file is made, for sequential writing;
// `created` gets that name. Called under an InterruptGuard, with the
// registration of the name, so that no interrupt comes in between.
OpenResult createTemporary(const std::string& name, std::string& created);
// While `path` is registered (nullptr clears it), an interrupt or a
// termination signal never leaves that file behind. Called under an
// InterruptGuard, so that the handler never sees a name half changed.
void registerTemporary(const char* path);
// Puts the file `from` in the place of `to` in one step, replacing a file
// `to` that exists; false when the system refuses.
bool replaceFile(const std::string& from, const std::string& to);
// Removes the file; false when the system refuses.
bool removeFile(const std::string& path);
// True when `path` names the very file that `open` refers to (same device and
// file identity, whatever the spelling of the name).
bool namesOpenFile(FileHandle open, const std::string& path);

// Reads up to `size` bytes; returns the count, 0 at end of input, -1 on error.
std::ptrdiff_t readSome(FileHandle file, char* buffer, std::size_t size);
// Why the system refused a write.
enum class WriteFailure {
  None,
  Full,      // no room left on the disk, or beyond the file size limit
  NoReader,  // a pipe whose reader has gone
  NotOpen,   // the handle is open on nothing (a standard stream started closed)
  Other,
};
// Writes all bytes; the failure when the system refuses any of them.
WriteFailure writeAllTelling(FileHandle file, std::string_view bytes);
// Writes all bytes; false when the system refuses any of them.
bool writeAll(FileHandle file, std::string_view bytes);
// Closes the file; false when the close reports a failure (data not stored).
bool closeFile(FileHandle file);

// The full path that the system resolves `name` to, for diagnostics.
std::string fullPath(const std::string& name);

// The bytes that end a line on the console.
std::string_view consoleLineEnd();

// Runs one command line through the system's command interpreter to completion.
// An interrupt meanwhile still reaches the program's hook.
void runCommand(const std::string& commandLine);

// Denormal operands read as zero, denormal results flushed to zero, all
// floating-point exceptions masked: the single-precision analysis's mode.
void setFloatingPointMode();

// Denormals kept, all floating-point exceptions masked: the mode a process
// starts with, and the only one WebAssembly has; the double-precision
// numerics' mode on every processor.
void setDenormalsKeptMode();

// The calling thread's floating-point control, saved to be given back.
struct FloatingPointControl {
  std::uint64_t bits = 0;
};
FloatingPointControl floatingPointControl();
void restoreFloatingPointControl(FloatingPointControl control);

// The analysis's mode (setFloatingPointMode) for the life of one piece of
// work, and the caller's own mode again after it, whatever that was: a
// function that a program calls in its own process sets no state for it.
class FloatingPointModeScope {
 public:
  FloatingPointModeScope() : saved_(floatingPointControl()) { setFloatingPointMode(); }
  // The double-precision numerics' mode (setDenormalsKeptMode) instead.
  struct DenormalsKept {};
  explicit FloatingPointModeScope(DenormalsKept /*mode*/) : saved_(floatingPointControl()) {
    setDenormalsKeptMode();
  }
  ~FloatingPointModeScope() { restoreFloatingPointControl(saved_); }
  FloatingPointModeScope(const FloatingPointModeScope&) = delete;
  FloatingPointModeScope& operator=(const FloatingPointModeScope&) = delete;

 private:
  FloatingPointControl saved_;
};

enum class InterruptKind { ControlC, ControlBreak, WindowClose };
// Installs the console interrupt hook. `onInterrupt` runs in an asynchronous
// context, never while an InterruptGuard lives: it may only write bytes that
// are ready (writeAll) and end the process. From then on a write that the
// system refuses (a pipe without reader, a file size limit) fails like any
// other instead of ending the process, and a termination signal (SIGTERM, a
// logoff or shutdown on Windows) removes the registered temporary file before
// it ends the process as it would have.
void installInterruptHandler(void (*onInterrupt)(InterruptKind));

// While a guard lives, the interrupt hook cannot run beside the guarded code:
// it waits until the guard is gone. Held by the main thread only, briefly
// (around a write of ready bytes and its bookkeeping), never nested and never
// across a wait for input.
class InterruptGuard {
 public:
  InterruptGuard();
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
};

// Ends the process at once with `status`; nothing is flushed by the runtime.
[[noreturn]] void exitProcess(int status);

}  // namespace tensor3d::platform
