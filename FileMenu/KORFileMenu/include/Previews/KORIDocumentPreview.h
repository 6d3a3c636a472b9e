#ifndef KORIDocumentPreview_h
#define KORIDocumentPreview_h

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

#endif
