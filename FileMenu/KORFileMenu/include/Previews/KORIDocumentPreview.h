#ifndef KORIDocumentPreview_h
#define KORIDocumentPreview_h

#include "KORInterfaceIdentifier.h"
#include "KORInterfaceMacros.h"

class KORPixelImage;

extern const IID IID_KORIDocumentPreview;

// A small picture of a document, for a file dialog or a list of documents: a new image owned by the
// caller, about width x height pixels, or null when there is none.
class KORIDocumentPreview : public KORBaseUnknown
{
  KORDeclareInterface(KORIDocumentPreview)

public:
  virtual KORPixelImage* GetDocumentPreview(float iWidth, float iHeight) = 0;
};

KORDeclareHandler(KORIDocumentPreview, KORBaseUnknown);
KORInterfaceIdentifier(KORIDocumentPreview, "891925B2-0252-0000-0280-030BF0000000")

#endif
