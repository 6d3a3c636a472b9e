#include "KORSaveContainerFile.h"
#include "KORFileAccess.h"
#include "KORSaveFaultInjection.h"

#include "Services/KORNormalPath.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::mutex& FaultLock()
{
  static std::mutex lock;
  return lock;
}

std::vector<KORSaveFaultInjection*>& Faults()
{
  static std::vector<KORSaveFaultInjection*> faults;
  return faults;
}

// The injection that makes this step of a save to iPath fail, or null.
KORSaveFaultInjection* FaultAt(KORSaveStep iStep, const std::string& iPath)
{
  const std::lock_guard<std::mutex> guard(FaultLock());
  for (KORSaveFaultInjection* fault : Faults())
    if (fault->Step() == iStep && (fault->Path().empty() || fault->Path() == iPath))
      return fault;
  return nullptr;
}

// The error number of an injected failure at iStep, 0 when none.
int InjectedError(KORSaveStep iStep, const std::string& iPath)
{
  KORSaveFaultInjection* fault = FaultAt(iStep, iPath);
  if (!fault)
    return 0;
  fault->CountFailure();
  return fault->Error();
}

// The bytes of a stream, written to a file descriptor; the first failure is kept and ends the writing.
class KORFileDescriptorBuffer final : public std::streambuf
{
public:
  KORFileDescriptorBuffer(int iDescriptor, const std::string& iTarget) : _descriptor(iDescriptor), _target(iTarget)
  {
    setp(_buffer, _buffer + Size);
    _fault = FaultAt(KORSaveStep::Write, _target);
  }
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

  // How many of iCount bytes the system takes at once; 0 with _error set when a failure is injected.
  std::size_t Allowed(std::size_t iCount)
  {
    if (!_fault)
      return iCount;
    if (_written < _fault->BytesBefore())
      return std::min(iCount, _fault->BytesBefore() - _written);
    _fault->CountFailure();
    _error = _fault->Error();
    return 0;
  }

  bool WriteAll(const char* iData, std::size_t iCount)
  {
    while (_error == 0 && iCount > 0)
    {
      const std::size_t allowed = Allowed(iCount);
      if (allowed == 0)
        break;
      const ssize_t written = ::write(_descriptor, iData, allowed);
      if (written < 0)
      {
        if (errno != EINTR)
          _error = errno;
        continue;
      }
      iData += written;
      iCount -= static_cast<std::size_t>(written);
      _written += static_cast<std::size_t>(written);
    }
    return _error == 0;
  }

  int _descriptor;
  std::string _target;
  KORSaveFaultInjection* _fault = nullptr;
  std::size_t _written = 0;
  int _error = 0;
  char _buffer[Size];
};

// Writes the stream of iWrite to an open file and closes it; the error number of the first failure, 0
// when none. With iSync the bytes reach the disk before the file is closed.
int WriteAndClose(int iDescriptor, const std::string& iTarget, const std::function<void(std::ostream&)>& iWrite,
                  bool iSync)
{
  KORFileDescriptorBuffer buffer(iDescriptor, iTarget);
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
  if (error == 0 && iSync)
    error = InjectedError(KORSaveStep::Sync, iTarget);
  if (error == 0 && iSync && ::fsync(iDescriptor) != 0)
    error = errno;
  if (::close(iDescriptor) != 0 && error == 0)
    error = errno;
  return error;
}

// What a save goes to: the file to replace, or a target written in place. name is the target as
// faults name it.
struct SaveTarget
{
  std::string path;
  std::string name;
  bool inPlace = false;
  bool exists = false;
  mode_t mode = 0666;
};

std::string FolderOf(const std::string& iNormalPath)
{
  const std::size_t slash = iNormalPath.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : iNormalPath.substr(0, slash);
}

// The target of a save, or the error number that refuses it.
int TargetOf(const char* iFileName, SaveTarget& oTarget)
{
  oTarget = SaveTarget{iFileName, KORNormalPath(iFileName)};
  struct stat status = {};
  if (::stat(iFileName, &status) != 0)
  {
    if (errno != ENOENT)
      return errno;
  }
  else if (!S_ISREG(status.st_mode))
  {
    oTarget.inPlace = oTarget.exists = true;
    return KORFileAccess(iFileName, 2) == 0 ? 0 : EACCES;
  }
  else
  {
    oTarget.exists = true;
    oTarget.mode = static_cast<mode_t>(status.st_mode & 07777);
  }
  // Replacing needs no right on the file itself (the rename replaces it whatever its mode): a file
  // that may not be written is refused here, before anything is written.
  if (oTarget.exists && KORFileAccess(iFileName, 2) != 0)
    return EACCES;
  if (KORFileAccess(FolderOf(oTarget.name).c_str(), 2) != 0 && errno == EACCES)
    return EACCES;
  if (!oTarget.exists)
    return 0;
  char* resolved = ::realpath(iFileName, nullptr);
  if (!resolved)
    return errno;
  oTarget.path = resolved;
  std::free(resolved);
  return 0;
}

// A name beside the target, of this process and a counter: no other save uses it at the same time.
std::string NameBeside(const SaveTarget& iTarget, const char* iSuffix)
{
  static std::atomic<unsigned long> counter{std::random_device{}()};
  return iTarget.path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + iSuffix;
}

// A new file beside the target, of a name no other save uses; oName receives its name. -1 with
// oError set when none could be made.
int CreateBeside(const SaveTarget& iTarget, std::string& oName, int& oError)
{
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    oName = NameBeside(iTarget, ".tmp");
    const int descriptor = ::open(oName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, iTarget.mode);
    if (descriptor >= 0)
      return descriptor;
    if (errno != EEXIST)
    {
      oError = errno;
      return -1;
    }
  }
  oError = EEXIST;
  return -1;
}

// Removes the new file unless the save kept it.
class UnfinishedFile
{
public:
  explicit UnfinishedFile(const std::string& iName) : _name(iName) {}
  ~UnfinishedFile()
  {
    if (!_kept && !_name.empty())
      ::unlink(_name.c_str());
  }
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;
  void Keep() { _kept = true; }

private:
  std::string _name;
  bool _kept = false;
};

// A second name of the target's file, beside it, for as long as the save needs it; false when the file
// system has no such names.
bool LinkBeside(const SaveTarget& iTarget, std::string& oName)
{
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    oName = NameBeside(iTarget, ".old");
    if (::link(iTarget.path.c_str(), oName.c_str()) == 0)
      return true;
    if (errno != EEXIST)
      return false;
  }
  return false;
}

// Puts the folder's entries (the rename) on disk; the error number, 0 when done.
int SyncFolder(const SaveTarget& iTarget)
{
  if (const int injected = InjectedError(KORSaveStep::SyncFolder, iTarget.name))
    return injected;
  const int folder = ::open(FolderOf(iTarget.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0)
    return errno;
  int error = 0;
  if (::fsync(folder) != 0)
    error = errno;
  ::close(folder);
  return error;
}

int SaveInPlace(const SaveTarget& iTarget, const std::function<void(std::ostream&)>& iWrite)
{
  const int descriptor = ::open(iTarget.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0)
    return errno;
  return WriteAndClose(descriptor, iTarget.name, iWrite, false);
}

int SaveReplacing(const SaveTarget& iTarget, const std::function<void(std::ostream&)>& iWrite)
{
  std::string name;
  int error = 0;
  const int descriptor = CreateBeside(iTarget, name, error);
  if (descriptor < 0)
    return error;
  UnfinishedFile unfinished(name);
  // The umask may have taken permissions off the new file: it gets those of the file it replaces.
  if (iTarget.exists && ::fchmod(descriptor, iTarget.mode) != 0)
  {
    error = errno;
    ::close(descriptor);
    return error;
  }
  error = WriteAndClose(descriptor, iTarget.name, iWrite, true);
  if (error != 0)
    return error;
  // The old file stays reachable until the rename is on disk: a folder that cannot be synced gets it back.
  std::string previous;
  if (iTarget.exists && !LinkBeside(iTarget, previous))
    previous.clear();
  UnfinishedFile backup(previous);
  error = InjectedError(KORSaveStep::Rename, iTarget.name);
  if (error == 0 && ::rename(name.c_str(), iTarget.path.c_str()) != 0)
    error = errno;
  if (error != 0)
    return error;
  unfinished.Keep();
  error = SyncFolder(iTarget);
  if (error != 0 && !previous.empty() && ::rename(previous.c_str(), iTarget.path.c_str()) == 0)
    backup.Keep();
  return error;
}
} // namespace

KORSaveFaultInjection::KORSaveFaultInjection(KORSaveStep iStep, int iError, const char* iPath,
                                             std::size_t iBytesBefore)
  : _step(iStep), _error(iError > 0 ? iError : EIO), _path(KORNormalPath(iPath)), _bytesBefore(iBytesBefore)
{
  const std::lock_guard<std::mutex> guard(FaultLock());
  Faults().push_back(this);
}

KORSaveFaultInjection::~KORSaveFaultInjection()
{
  const std::lock_guard<std::mutex> guard(FaultLock());
  std::erase(Faults(), this);
}

int KORSaveFaultInjection::GetFailureCount() const { return _failures; }

int KORSaveContainerFile(const char* iFileName, const std::function<void(std::ostream&)>& iWrite)
{
  if (!iFileName || !*iFileName)
    return ENOENT;
  SaveTarget target;
  if (const int refused = TargetOf(iFileName, target))
    return refused;
  return target.inPlace ? SaveInPlace(target, iWrite) : SaveReplacing(target, iWrite);
}
