#ifndef KORFilePreviewExt_h
#define KORFilePreviewExt_h

#include "KORExtensionAdapter.h"

#include <memory>

class KORDocument;
class KORPixelImage;

// Serves KORIDocumentPreview for a document file on disk (extension of "KORFileDescriptor"): the picture
// stored in the file's "KORPreview" property set, read without loading the document in the session.
// The asked size is not used.
class KORFilePreviewExt : public KORExtensionAdapter
{
  KORDeclareClass

public:
  // On a KORFileDescriptor; on anything else there is no file and so no picture.
  explicit KORFilePreviewExt(KORBaseUnknown* iDescriptor);

  // Registers the extension once.
  static void Register();

  // Null for a file that cannot be read or holds no document, or without a stored picture.
  KORPixelImage* GetDocumentPreview(float iWidth, float iHeight);

  // The picture stored in a document's "KORPreview" set: null without the set, for a format other
  // than 0 (JPEG), for an empty thumbnail (nothing is then read) or for bytes that are no JPEG image.
  static std::unique_ptr<KORPixelImage> ReadStoredPreview(const KORDocument& iDocument);
};

#endif
