#ifndef KORPasteOlvDitto_h
#define KORPasteOlvDitto_h

#include "KORPasteOlv3DElement.h"

// The converter of a legacy ditto ("KOR_28_1"): what the elements of the containers it instantiates
// give through their own converters, each feature moved by the ditto's placement. A ditto met again
// while it is being converted (a ditto that instantiates itself, through any number of others), or
// dittos nested deeper than KORPasteOlvDitto::MaxDepth, raise KORCSGError before anything is pasted.
class KORPasteOlvDitto : public KORPasteOlv3DElement
{
  KORDeclareClass

public:
  static constexpr int MaxDepth = 64;

  explicit KORPasteOlvDitto(KORBaseUnknown* iElementObject);
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  void Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult) override;

private:
  // Whether an element converted, by the report its conversion ended after the serial given (and the
  // failures the part counted before it).
  bool ElementConverted(int iElement, unsigned long iSerial, int iFailuresTold) const;
};

#endif
