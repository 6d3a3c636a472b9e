#ifndef KORSaveFaultInjection_h
#define KORSaveFaultInjection_h

#include <cstddef>
#include <string>

// The steps of KORSaveContainerFile that a test can make fail.
enum class KORSaveStep
{
  Write,
  Sync,
  Rename,
  // The folder's sync after the rename.
  SyncFolder
};

// While it lives, the saves by KORSaveContainerFile (those to iPath only, when one is given) fail at
// iStep with the error number iError, as the system would report it. At the write step, iBytesBefore
// bytes reach the file first: ENOSPC after some bytes plays a full disk. The injections of several
// objects add up; the first that matches a step decides.
class KORSaveFaultInjection
{
public:
  KORSaveFaultInjection(KORSaveStep iStep, int iError, const char* iPath = nullptr, std::size_t iBytesBefore = 0);
  ~KORSaveFaultInjection();
  KORSaveFaultInjection(const KORSaveFaultInjection&) = delete;
  KORSaveFaultInjection& operator=(const KORSaveFaultInjection&) = delete;

  // How many times it made a step fail.
  int GetFailureCount() const;

  KORSaveStep Step() const { return _step; }
  int Error() const { return _error; }
  const std::string& Path() const { return _path; }
  std::size_t BytesBefore() const { return _bytesBefore; }
  void CountFailure() { ++_failures; }

private:
  KORSaveStep _step;
  int _error;
  std::string _path;
  std::size_t _bytesBefore;
  int _failures = 0;
};

#endif
