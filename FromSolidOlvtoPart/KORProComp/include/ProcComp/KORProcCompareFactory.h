#ifndef KORProcCompareFactory_h
#define KORProcCompareFactory_h

#include "KORClassMacros.h"
#include "KORFeatureDocument.h"
#include "KORUnicodeString.h"

class KORIProcCompare;
class KORISpecObject;
class KORProcCompare;

// The comparison container "ProcCompCont" of a document, served as KORIProcCompareFactory: a document
// of the comparison features, whose types are the start-ups of its catalog, with the comparison text
// accumulated for the result file.
class KORProcCompareFactory : public KORFeatureDocument
{
  KORDeclareClass

public:
  KORProcCompareFactory();

  // KORIProcCompareFactory.
  KORIProcCompare* CreateProcCompareOlvPrim(KORISpecObject* iFeature, int iJele, int iModel);
  KORIProcCompare* CreateProcCompareOlvOper(KORISpecObject* iFeature, int iJele, int iIbran, int iModel);
  KORIProcCompare* CreateProcCompareOlvPath(KORISpecObject* iFeature, int iPath, int iCxt, int iModel);
  // Keeps the first text (every text with COMPARE_TRACES "1"), each followed by " \n" twice.
  void AddToStream(KORUnicodeString* iText);
  // Writes the text ("OK Compare " when none) and a line end, then empties it; a file that an earlier
  // run filled with something else than "OK..." is left as it is, and so is the text.
  void WriteStreamInFile(const char* iFileName);

  const KORUnicodeString& GetStream() const { return _stream; }

private:
  // Makes a comparison of that kind on the feature, linked by the record; raises the internal error
  // when the feature takes no extension.
  KORIProcCompare* CreateComparison(KORProcCompare* iComparison, KORISpecObject* iFeature, void* iLink);

  KORUnicodeString _stream;
};

#endif
