#ifndef KORSaveLoadError_h
#define KORSaveLoadError_h

#include "KORError.h"

// A document that could not be saved or read: the id and key of the reason in the catalog
// "KORFMSaveLoadError" (or the one given), with the file name as string parameter 1 where it helps.
class KORSaveLoadError : public KORError
{
  KORDeclareErrorClass(KORSaveLoadError, KORError)
};

#endif
