#ifndef KORIProcCompareFactory_h
#define KORIProcCompareFactory_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class KORIProcCompare;
class KORISpecObject;

extern const IID IID_KORIProcCompareFactory;

// The comparison container of a document: it makes the comparison features of converted features
// (linked to a legacy primitive, operation or path of a legacy model, a model being a number of the
// legacy model's table) and accumulates the comparison text written to the result file.
class KORIProcCompareFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIProcCompareFactory)

public:
  // Each answers the comparison on the feature with one reference for the caller, or null.
  virtual KORIProcCompare* CreateProcCompareOlvPrim(KORISpecObject* iFeature, int iJele, int iModel) = 0;
  virtual KORIProcCompare* CreateProcCompareOlvOper(KORISpecObject* iFeature, int iJele, int iIbran, int iModel) = 0;
  virtual KORIProcCompare* CreateProcCompareOlvPath(KORISpecObject* iFeature, int iPath, int iCxt, int iModel) = 0;
  virtual void AddToStream(KORUnicodeString* iText) = 0;
  virtual void WriteStreamInFile(const char* iFileName) = 0;
};

KORDeclareHandler(KORIProcCompareFactory, KORBaseUnknown);

#endif
