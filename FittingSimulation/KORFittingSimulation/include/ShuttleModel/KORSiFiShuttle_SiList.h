#ifndef KORSiFiShuttle_SiList_h
#define KORSiFiShuttle_SiList_h

#include "KORSiLaList_SiList.h"

// A shuttle seen as a simulation list: the objects of its product lists, in order. Its objects are
// computed: adding or removing one is refused.
class KORSiFiShuttle_SiList : public KORSiLaList_SiList
{
  KORDeclareClass

public:
  explicit KORSiFiShuttle_SiList(KORFeature* iFeature);
  ~KORSiFiShuttle_SiList() override;

  void GetListOfObjects(KORListValKORBaseUnknown_var& oObjects) override;
  int AddObject(KORBaseUnknown* iObject, int iIndex, int iValidate) override;
  int RemoveObject(int iIndex, int iValidate) override;
};

#endif
