#ifndef KORFileDescriptor_h
#define KORFileDescriptor_h

#include "KORClassMacros.h"

#include <string>

// A file on disk as the application's file dialogs see it (late type "KORFileDescriptor"): its path,
// and the interfaces its extensions serve (a document file's stored preview among them), found
// through the dictionary. Reference counted; made with a reference held by the caller.
class KORFileDescriptor : public KORBaseUnknown
{
  KORDeclareClass

public:
  explicit KORFileDescriptor(const char* iPath) : _path(iPath ? iPath : "") {}

  const std::string& GetPath() const { return _path; }

  // Its own interfaces, then those of the extensions of "KORFileDescriptor".
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORBaseUnknown::QueryInterface;

private:
  std::string _path;
};

#endif
