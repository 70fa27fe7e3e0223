/*
 * Implements the operating-system layer twice, chosen by _WIN32, with the shared InputFile
 * reading, closing and path conversions after the #endif. On Windows, UTF-8 paths and arguments
 * pass through the Wide and Narrow converters so that the wide-character runtime calls see every
 * character; elsewhere the bytes go to the C library as they are. InputFile's constructor leaves
 * either an open file with its size and modification time, or no file and a Problem() text.
 * ClassicNumbers switches the thread's numeric locale in its constructor and restores it in its
 * destructor, and the page helpers round an address range inward before advising the system.
 */
#include "saveio/platform.h"

#include <cerrno>
#include <clocale>
#include <cstring>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <locale.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace varnak {

#ifdef _WIN32

namespace {

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  // The first call, with no output buffer, only counts the wide characters needed; the second
  // fills the string. A failed conversion returns 0 and so gives an empty string.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Narrow(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                      nullptr, nullptr);
  return utf8;
}

}  // namespace

InputFile::InputFile(const std::string& utf8Path) {
  const std::wstring path = Wide(utf8Path);
  // Windows refuses to open a folder with an access error; say what it is instead.
  struct _stat64 st {};
  // A failed _wstat64, such as for a missing file, falls through, so that _wfopen reports the
  // system's own reason.
  if (_wstat64(path.c_str(), &st) == 0 && (st.st_mode & _S_IFDIR) != 0) {
    problem_ = "it is a folder";
    return;
  }
  file_ = _wfopen(path.c_str(), L"rb");
  // The file is closed and nulled on failure, so IsOpen() is false and the destructor has nothing
  // to close.
  if (file_ == nullptr || _fstat64(_fileno(file_), &st) != 0) {
    problem_ = std::strerror(errno);
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    return;
  }
  // st now holds what _fstat64 read from the open file, replacing the earlier _wstat64 result.
  size_ = st.st_size;
  modified_ = st.st_mtime;
}

bool LocalTime(int64_t unixSeconds, std::tm& local) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  // localtime_s reports success with zero, the reverse of localtime_r's non-null pointer.
  return localtime_s(&local, &t) == 0;
}

ClassicNumbers::ClassicNumbers() {
  const char* point = std::localeconv()->decimal_point;
  // When the decimal point is already ".", switched_ stays false and the destructor restores
  // nothing.
  if (point != nullptr && std::strcmp(point, ".") == 0) return;  // the usual case: nothing to do
  // The C runtime has no uselocale(): the thread takes a locale of its own for a while.
  threadMode_ = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
  const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
  // The name is copied because the pointer setlocale returns may be overwritten by the next
  // setlocale call.
  numeric_ = numeric != nullptr ? numeric : "C";
  std::setlocale(LC_NUMERIC, "C");
  switched_ = true;
}

ClassicNumbers::~ClassicNumbers() {
  if (!switched_) return;
  // Reverse of the constructor's order: the locale is restored while the thread still owns it, and
  // only then is the old mode set again.
  std::setlocale(LC_NUMERIC, numeric_.c_str());
  _configthreadlocale(threadMode_);
}

int64_t CurrentProcessId() { return static_cast<int64_t>(GetCurrentProcessId()); }

void ReleasePages(void*, void*) {}

// Large pages on Windows need a privilege that users do not hold.
void PreferLargePages(void*, void*) {}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // If the wide command line cannot be split, this falls back to argv without the program name;
  // argc of 0 gives an empty list.
  if (wide == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  // Index 1 skips the program name; the array CommandLineToArgvW returned is freed with LocalFree.
  for (int i = 1; i < count; ++i) args.push_back(Narrow(wide[i]));
  LocalFree(wide);
  return args;
}

void UseBinaryStandardOutput() { _setmode(_fileno(stdout), _O_BINARY); }

bool RunningUnderWine() {
  // Wine's ntdll exports its version; Windows' never has.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::FILE* OpenFileForWriting(const std::string& utf8Path) { return _wfopen(Wide(utf8Path).c_str(), L"wb"); }

#else

std::FILE* OpenFileForWriting(const std::string& utf8Path) { return std::fopen(utf8Path.c_str(), "wb"); }

InputFile::InputFile(const std::string& utf8Path) {
  file_ = std::fopen(utf8Path.c_str(), "rb");
  struct stat st {};
  if (file_ == nullptr || ::fstat(fileno(file_), &st) != 0) {
    problem_ = std::strerror(errno);
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    return;
  }
  // fopen can open a folder here, so the folder test comes after fstat and must close what it
  // opened.
  if (S_ISDIR(st.st_mode)) {
    problem_ = "it is a folder";
    std::fclose(file_);
    file_ = nullptr;
    return;
  }
  size_ = static_cast<int64_t>(st.st_size);
  modified_ = static_cast<int64_t>(st.st_mtime);
}

bool LocalTime(int64_t unixSeconds, std::tm& local) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  return localtime_r(&t, &local) != nullptr;
}

namespace {

locale_t CLocale() {
  // Created once, on the first call from any thread, and kept for the life of the process.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

// uselocale returns the thread's previous locale, kept as void* in previous_ and cast back in the
// destructor.
ClassicNumbers::ClassicNumbers() : previous_(uselocale(CLocale())) {}

ClassicNumbers::~ClassicNumbers() { uselocale(static_cast<locale_t>(previous_)); }

int64_t CurrentProcessId() { return static_cast<int64_t>(::getpid()); }

void ReleasePages(void* from, void* to) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  // first is rounded up and last down, so only pages wholly inside the range are released: with
  // 4096-byte pages, 5000..20000 becomes 8192..16384, two pages.
  const uintptr_t first = (reinterpret_cast<uintptr_t>(from) + page - 1) / page * page;
  const uintptr_t last = reinterpret_cast<uintptr_t>(to) / page * page;
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

void PreferLargePages(void* from, void* to) {
#ifdef MADV_HUGEPAGE
  // 2 MiB.
  constexpr uintptr_t kLarge = uintptr_t{2} << 20;
  // The same inward rounding as ReleasePages, to 2 MiB boundaries.
  const uintptr_t first = (reinterpret_cast<uintptr_t>(from) + kLarge - 1) / kLarge * kLarge;
  const uintptr_t last = reinterpret_cast<uintptr_t>(to) / kLarge * kLarge;
  // Advice only: where the system has no large pages the memory stays as it was.
  if (last > first) (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)from;
  (void)to;
#endif
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStandardOutput() {}

bool RunningUnderWine() { return false; }

#endif

InputFile::~InputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

size_t InputFile::Read(void* into, size_t n) {
  // A file that never opened reads nothing.
  return file_ != nullptr ? std::fread(into, 1, n, file_) : 0;
}

// Also true for a file that never opened, so a caller checking only Failed() still sees that case.
bool InputFile::Failed() const { return file_ == nullptr || std::ferror(file_) != 0; }

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  // Built from a u8string, so the bytes are taken as UTF-8 and not in the system's narrow
  // encoding.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace varnak
