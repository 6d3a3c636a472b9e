#ifndef KOROleScripted_h
#define KOROleScripted_h

#include "KOROleTypes.h"

#include <map>
#include <string>
#include <vector>

// Base of the scripted OLE objects: every call is recorded as a text ("SetExtent 1 100 50") and
// answers the code a test scripted for its operation, E_FAIL until then: nothing behind it shows,
// edits or updates anything. The reference count is visible and starts at 0; the test owns the
// object, so the last Release does not delete it.
class KOROleScripted
{
public:
  virtual ~KOROleScripted() = default;
  void Script(const std::string& iOperation, HRESULT iResult) { _answers[iOperation] = iResult; }
  const std::vector<std::string>& GetCalls() const { return _calls; }
  ULONG GetRefCount() const { return _count; }

protected:
  KOROleScripted() = default;
  HRESULT Answer(const std::string& iOperation, const std::string& iDetail = std::string());
  ULONG CountUp() { return ++_count; }
  ULONG CountDown() { return _count > 0 ? --_count : 0; }

private:
  std::map<std::string, HRESULT> _answers;
  std::vector<std::string> _calls;
  ULONG _count = 0;
};

#endif
