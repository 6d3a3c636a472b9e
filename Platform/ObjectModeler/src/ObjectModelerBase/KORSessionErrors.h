#ifndef KORSessionErrors_h
#define KORSessionErrors_h

#include "KORClassMacros.h"
#include "KORISaveLoadError.h"
#include "KORSaveLoadError.h"

#include <memory>

// The session's pending save or read error.
class KORSessionErrors : public KORISaveLoadError
{
  KORDeclareClass

public:
  const KORSaveLoadError* GetError() const override { return _error.get(); }
  void SetError(const KORSaveLoadError* iError) override
  {
    _error.reset(iError ? new KORSaveLoadError(*iError) : nullptr);
  }

private:
  std::unique_ptr<KORSaveLoadError> _error;
};

#endif
