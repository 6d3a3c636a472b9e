#ifndef KORTOVDebugTopology_h
#define KORTOVDebugTopology_h

#include "KORTOVDebug.h"

// The debug facade of the topology library: containers are root containers of the modeler, read and
// written with the container stream; colours and visibility go to the objects; no topology check is
// wanted.
class KORTOVDebugTopology : public KORTOVDebug
{
public:
  KORTOVDebugTopology() = default;

  void DoPutColor(KORITOVObject* iObject, int iRed, int iGreen, int iBlue) override;
  void DoShow(KORITOVObject* iObject) override;
  void DoNoShow(KORITOVObject* iObject) override;
  int DoIsNoShow(const KORITOVObject* iObject) override;
  void DoDump(const KORITOVObject* iObject, KORTOVOutput& oOutput) override;
  int DoGetColor(const KORITOVObject* iObject, int& oRed, int& oGreen, int& oBlue) override;
  void DoSave(const KORGeoFactory* iFactory, const char* iName, int iMode) override;
  void DoLoad(const char* iName, KORGeoFactory*& oFactory) override;
  KORGeoFactory* DoKORCreateTOVContainer(double iTolerance) override;
  KORGeoFactory* DoKORLoadTOVContainer(std::istream& ioStream, const KORTOVVersionDefinition** oVersion) override;
  KORGeoFactory* DoTOVLoadRootContainer(KORTOVStream& ioStream, const KORTOVVersionDefinition** oVersion) override;
  void DoKORSaveTOVContainer(const KORGeoFactory* iFactory, std::ostream& ioStream) override;
  void DoKORCloseTOVContainer(KORGeoFactory* iFactory) override;
  int DoCheckUpwardLinksIsOn() override { return 0; }
  int DoCheckUpwardLinksTemporaryChange(int) override { return 0; }
  void DoWriteContainer(KORITOVObject* iObject, const char* iFileName) override;
  void DoWriteContainer(KORITOVContainer* iContainer, const char* iFileName) override;
  void DoKORTopRibNupletCell(KORCell*, int) override {}
  KORITOVObject* DoKormkitf(KORITOVObject* iObject) override { return iObject; }
  void DoSynchronizeExplicitWithNullUseCount(KORGeoFactory*) override {}
  int DoCheckCurveActive() override { return 0; }
  int DoCheckEdgeCurveActive() override { return 0; }
  int DoCheckPOECActive() override { return 0; }
};

#endif
