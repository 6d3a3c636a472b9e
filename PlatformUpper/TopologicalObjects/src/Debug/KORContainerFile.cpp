#include "Debug/KORContainerFile.h"

#include "KORGeoThrow.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <streambuf>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
[[noreturn]] void RaiseNotSaved(const char* iFileName, int iError)
{
  KORGeoThrowIntError(0, "GeoObIntContainerNotSaved", iFileName ? iFileName : "",
                      std::system_category().message(iError), iError);
}

// The bytes of a stream, written to a file descriptor; the first failure is kept and ends the writing.
class KORFileDescriptorBuffer final : public std::streambuf
{
public:
  explicit KORFileDescriptorBuffer(int iDescriptor) : _descriptor(iDescriptor) { setp(_buffer, _buffer + Size); }
  KORFileDescriptorBuffer(const KORFileDescriptorBuffer&) = delete;
  KORFileDescriptorBuffer& operator=(const KORFileDescriptorBuffer&) = delete;

  int Error() const { return _error; }

protected:
  int_type overflow(int_type iCharacter) override
  {
    if (!Drain())
      return traits_type::eof();
    if (!traits_type::eq_int_type(iCharacter, traits_type::eof()))
    {
      *pptr() = traits_type::to_char_type(iCharacter);
      pbump(1);
    }
    return traits_type::not_eof(iCharacter);
  }

  // Large blocks (a whole container, often) go straight to the file.
  std::streamsize xsputn(const char* iData, std::streamsize iCount) override
  {
    if (iCount < static_cast<std::streamsize>(Size))
      return std::streambuf::xsputn(iData, iCount);
    return Drain() && WriteAll(iData, static_cast<std::size_t>(iCount)) ? iCount : 0;
  }

  int sync() override { return Drain() ? 0 : -1; }

private:
  static constexpr std::size_t Size = 65536;

  bool Drain()
  {
    const bool written = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(_buffer, _buffer + Size);
    return written;
  }

  bool WriteAll(const char* iData, std::size_t iCount)
  {
    while (_error == 0 && iCount > 0)
    {
      const ssize_t written = ::write(_descriptor, iData, iCount);
      if (written < 0)
      {
        if (errno != EINTR)
          _error = errno;
        continue;
      }
      iData += written;
      iCount -= static_cast<std::size_t>(written);
    }
    return _error == 0;
  }

  int _descriptor;
  int _error = 0;
  char _buffer[Size];
};

// Writes the stream of iWrite to an open file and closes it; the error number of the first failure, 0
// when none. With iSync the bytes reach the disk before the file is closed.
int WriteAndClose(int iDescriptor, const std::function<void(std::ostream&)>& iWrite, bool iSync)
{
  KORFileDescriptorBuffer buffer(iDescriptor);
  std::ostream file(&buffer);
  try
  {
    iWrite(file);
    file.flush();
  }
  catch (...)
  {
    ::close(iDescriptor);
    throw;
  }
  int error = buffer.Error();
  if (error == 0 && !file)
    error = EIO;
  if (error == 0 && iSync && ::fsync(iDescriptor) != 0)
    error = errno;
  if (::close(iDescriptor) != 0 && error == 0)
    error = errno;
  return error;
}

// What a save goes to: the file to replace, or a target written in place.
struct SaveTarget
{
  std::string path;
  bool inPlace = false;
  bool exists = false;
  mode_t mode = 0666;
};

SaveTarget TargetOf(const char* iFileName)
{
  struct stat status = {};
  if (::stat(iFileName, &status) != 0)
  {
    if (errno != ENOENT)
      RaiseNotSaved(iFileName, errno);
    return SaveTarget{iFileName};
  }
  if (!S_ISREG(status.st_mode))
    return SaveTarget{iFileName, true, true};
  // Replacing needs no right on the file itself: a file that may not be written is refused here.
  if (::faccessat(AT_FDCWD, iFileName, W_OK, AT_EACCESS) != 0)
    RaiseNotSaved(iFileName, errno);
  char* resolved = ::realpath(iFileName, nullptr);
  if (!resolved)
    RaiseNotSaved(iFileName, errno);
  SaveTarget target{resolved, false, true, static_cast<mode_t>(status.st_mode & 07777)};
  std::free(resolved);
  return target;
}

// A new file beside the target, of a name no other save uses; oName receives its name.
int CreateBeside(const SaveTarget& iTarget, const char* iFileName, std::string& oName)
{
  static std::atomic<unsigned long> counter{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    oName = iTarget.path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    const int descriptor = ::open(oName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, iTarget.mode);
    if (descriptor >= 0)
      return descriptor;
    if (errno != EEXIST)
      RaiseNotSaved(iFileName, errno);
  }
  RaiseNotSaved(iFileName, EEXIST);
}

// Removes the new file unless the save kept it.
class UnfinishedFile
{
public:
  explicit UnfinishedFile(const std::string& iName) : _name(iName) {}
  ~UnfinishedFile()
  {
    if (!_kept)
      ::unlink(_name.c_str());
  }
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;
  void Keep() { _kept = true; }

private:
  std::string _name;
  bool _kept = false;
};

void SaveInPlace(const char* iFileName, const std::function<void(std::ostream&)>& iWrite)
{
  const int descriptor = ::open(iFileName, O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0)
    RaiseNotSaved(iFileName, errno);
  if (const int error = WriteAndClose(descriptor, iWrite, false))
    RaiseNotSaved(iFileName, error);
}

void SaveReplacing(const SaveTarget& iTarget, const char* iFileName, const std::function<void(std::ostream&)>& iWrite)
{
  std::string name;
  const int descriptor = CreateBeside(iTarget, iFileName, name);
  UnfinishedFile unfinished(name);
  // The umask may have taken permissions off the new file: it gets those of the file it replaces.
  if (iTarget.exists && ::fchmod(descriptor, iTarget.mode) != 0)
  {
    const int error = errno;
    ::close(descriptor);
    RaiseNotSaved(iFileName, error);
  }
  int error = WriteAndClose(descriptor, iWrite, true);
  if (error == 0 && ::rename(name.c_str(), iTarget.path.c_str()) != 0)
    error = errno;
  if (error != 0)
    RaiseNotSaved(iFileName, error);
  unfinished.Keep();
}
} // namespace

void KORSaveContainerFile(const char* iFileName, const std::function<void(std::ostream&)>& iWrite)
{
  if (!iFileName || !*iFileName)
    RaiseNotSaved(iFileName, ENOENT);
  const SaveTarget target = TargetOf(iFileName);
  if (target.inPlace)
    SaveInPlace(iFileName, iWrite);
  else
    SaveReplacing(target, iFileName, iWrite);
}

void KORCheckSavedStream(const std::ostream& iStream, const char* iTarget)
{
  if (!iStream.good())
    RaiseNotSaved(iTarget, EIO);
}
