#ifndef KORReportTopoAccess_h
#define KORReportTopoAccess_h

#include "KORBaseUnknown_var.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORRawCollint.h"

// The routines of the legacy model that the legacy report mode reads (outside libraries): the legacy
// number of an element (0 when it is none), and the three lookups, each setting its error code (0:
// the element exists).
struct KORReportLegacyModel
{
  int (*number)(const KORBaseUnknown_var& iElement) = nullptr;
  void (*giucnz)(int iNumber, int& oError) = nullptr;
  void (*giurec)(int iNumber, int& oError) = nullptr;
  void (*lectyp)(int iNumber, int& oType, int& oSubType) = nullptr;
};

// How the naming reports and the B-rep access look at topology.
class KORReportTopoAccess
{
public:
  enum TopoReportType
  {
    NoTopoReport = -1,
    OldTopoReport = 0,
    NewTopoReport = 1
  };
  enum GeoContType
  {
    GeoContSet = 0,
    GeoContUnset = 1
  };

  static TopoReportType GetTopoReportType(TopoReportType iMode);
  static int GetGeoContType();
  static int CheckTopoForReport(const KORBaseUnknown_var& iElement);
  static int CheckTopoForBrepAc(const KORBaseUnknown_var& iElement);
  static int DumpTopo(const KORBaseUnknown_var& iElement);
  static int GetNumFromTopo(const KORBaseUnknown_var& iElement);
  static int CompareTopo(KORBaseUnknown_var* iFirst, KORBaseUnknown_var* iSecond);
  static int ConsistentType(int iLevel, const KORBaseUnknown_var& iBody, const KORBaseUnknown_var& iCell);
  static KORListValKORBaseUnknown_var* GetTopoElts(int iLevel, const KORBaseUnknown_var& iBody);
  static int GetTopoLevel(const KORBaseUnknown_var& iBody, const KORBaseUnknown_var& iCell);
  static void GetConnexComp(const KORBaseUnknown_var& iBody, const KORListValKORBaseUnknown_var& iCells,
                            KORListValKORBaseUnknown_var**& oComponents, int& oCount);
  static KORListValKORBaseUnknown_var* GetLimits(const KORBaseUnknown_var& iBody,
                                                 const KORListValKORBaseUnknown_var& iCells,
                                                 const KORRawCollint& iSenses, KORRawCollint*& oCards);
  static KORListValKORBaseUnknown_var* GetBordingFaces(const KORBaseUnknown_var& iBody, const KORBaseUnknown_var& iCell);
  static int GetIntersectEdges(const KORBaseUnknown_var& iBody, const KORListValKORBaseUnknown_var& iFirst,
                               const KORListValKORBaseUnknown_var& iSecond, KORListValKORBaseUnknown_var*& oEdges,
                               KORRawCollint*& oSenses);
  static KORListValKORBaseUnknown_var* GetCommunVertices(const KORBaseUnknown_var& iBody,
                                                         KORListValKORBaseUnknown_var** iFaceSets, int iCount);
  static KORListValKORBaseUnknown_var* GetBordingEdges(const KORBaseUnknown_var& iBody,
                                                       const KORListValKORBaseUnknown_var& iCells);
  static void Orientate(const KORBaseUnknown_var& iBody, KORListValKORBaseUnknown_var*& ioCells,
                        KORRawCollint*& ioSenses);

  // The legacy model's routines, given by the library that has them (null: none, every legacy lookup
  // then finds nothing).
  static void SetLegacyModel(const KORReportLegacyModel* iModel);
};

#endif
