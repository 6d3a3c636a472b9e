#ifndef KORICutAndPastable_h
#define KORICutAndPastable_h

#include "KORInterfaceMacros.h"

class KORCLE;
class KORFormat;
class KORListPtrKORFormat;
class KORListValKORBaseUnknown_var;

extern const IID IID_KORICutAndPastable;

// What an object being edited offers the clipboard: copies of its own objects in the formats it hands
// out, their removal, and new objects of its own made from a clipboard element in a format it accepts,
// plainly or as links to the originals.
class KORICutAndPastable : public KORBaseUnknown
{
  KORDeclareInterface(KORICutAndPastable)

public:
  // Append the formats of the copies it hands out, those it accepts for a paste, those it accepts for
  // a paste as link; each answers how many it appended.
  virtual int ListExtractFormats(KORListPtrKORFormat& oFormats) const = 0;
  virtual int ListPasteFormats(KORListPtrKORFormat& oFormats) const = 0;
  virtual int ListLinkFormats(KORListPtrKORFormat& oFormats) const = 0;
  // 1 when the object is one of its own, which it copies and removes; else 0.
  virtual int IsOwnObject(KORBaseUnknown* iObject) const = 0;
  // Gives the element the data of each format it hands out for these objects: 1 done; 0, with the
  // element unchanged, for an empty list or an object not its own.
  virtual int Extract(const KORListValKORBaseUnknown_var& iObjects, KORCLE* ioElement) = 0;
  // Removes its objects: 1 done; 0, with none removed, for an empty list or an object not its own.
  virtual int Remove(const KORListValKORBaseUnknown_var& iObjects) = 0;
  // Makes objects of its own from the element's data of that format (links to the originals for a
  // format it accepts for a paste as link), beside the targets (which may be empty), and appends them
  // to oCreated: 1 done; 0, with nothing made, for a format it does not accept or the element does not
  // carry.
  virtual int Paste(KORCLE* iElement, const KORFormat* iFormat, const KORListValKORBaseUnknown_var& iTargets,
                    KORListValKORBaseUnknown_var& oCreated) = 0;
};

KORDeclareHandler(KORICutAndPastable, KORBaseUnknown);

#endif
