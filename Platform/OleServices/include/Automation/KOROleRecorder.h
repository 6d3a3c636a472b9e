#ifndef KOROleRecorder_h
#define KOROleRecorder_h

#include "KORSysTypes.h"

#include <string>
#include <vector>

// Base of the recorded OLE and automation objects: every call is kept as a text ("Save", "SaveAs
// a.part") and answers the result a test gave, E_FAIL until then, since nothing behind the call does
// the work.
class KOROleRecorder
{
public:
  virtual ~KOROleRecorder() = default;
  const std::vector<std::string>& GetCalls() const { return _calls; }
  void SetResult(HRESULT iResult) { _result = iResult; }

protected:
  KOROleRecorder() = default;
  HRESULT Record(std::string iCall)
  {
    _calls.push_back(std::move(iCall));
    return _result;
  }

private:
  std::vector<std::string> _calls;
  HRESULT _result = E_FAIL;
};

#endif
