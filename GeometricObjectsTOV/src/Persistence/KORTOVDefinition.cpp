#include "KORTOVDefinition.h"

#include "KORBaseUnknown.h"
#include "KORDictionary.h"
#include "KORGeoThrow.h"
#include "KORITOVDomainBinder.h"
#include "KORTOVOutput.h"
#include "ObjectModel/KORTOVModelServices.h"
#include "ObjectModel/KORTextCopy.h"

#include <cstring>

KORTOVDefinition* KORTOVDefinition::_first = nullptr;
int KORTOVDefinition::_built = 0;

namespace
{
constexpr const char* ClassNameSource = "GeometricObjectsTOV\\TOVObject.m\\src\\TOVClassName";
constexpr const char* GeometryDomain = "KORTOVGeometry";
constexpr const char* TopologyDomain = "KORTOVTopology";

struct Row
{
  const char* domain;
  const char* className;
  short type;
};

// In creation order; the list holds them the other way round.
constexpr Row MasterRows[] = {
  {GeometryDomain, "KORRootContainerTOV", 1},
  {GeometryDomain, "KORCartesianPointTOV", 10},
  {GeometryDomain, "KORPointOnCurveTOV", 11},
  {GeometryDomain, "KORPointOnEdgeCurveTOV", 14},
  {GeometryDomain, "KORPointOnSurfaceTOV", 12},
  {GeometryDomain, "KORMacroPointTOV", 13},
  {GeometryDomain, "KORCloudOfPointsTOV", 20},
  {GeometryDomain, "KORSetOfPointsTOV", 21},
  {GeometryDomain, "KORSetOfSetOfPointsTOV", 30},
  {GeometryDomain, "KORLineTOV", 100},
  {GeometryDomain, "KORCircleTOV", 101},
  {GeometryDomain, "KOREllipseTOV", 102},
  {GeometryDomain, "KORParabolaTOV", 103},
  {GeometryDomain, "KORHyperbolaTOV", 104},
  {GeometryDomain, "KORSplineCurveTOV", 120},
  {GeometryDomain, "KORNurbsCurveTOV", 130},
  {GeometryDomain, "KORHelixTOV", 105},
  {GeometryDomain, "KORForeignCurveTOV", 140},
  {GeometryDomain, "KORPLineTOV", 150},
  {GeometryDomain, "KORPCircleTOV", 151},
  {GeometryDomain, "KORPEllipseTOV", 152},
  {GeometryDomain, "KORPParabolaTOV", 153},
  {GeometryDomain, "KORPHyperbolaTOV", 154},
  {GeometryDomain, "KORPCurveEquationTOV", 155},
  {GeometryDomain, "KORNonLinearTransfoPCurveTOV", 156},
  {GeometryDomain, "KORPParabolaTOV", 153},
  {GeometryDomain, "KORPHyperbolaTOV", 154},
  {GeometryDomain, "KORPSplineTOV", 160},
  {GeometryDomain, "KORPNurbsTOV", 170},
  {GeometryDomain, "KORForeignPCurveTOV", 180},
  {GeometryDomain, "KORIntCurveTOV", 191},
  {GeometryDomain, "KORSimCurveTOV", 192},
  {GeometryDomain, "KORMergedCurveTOV", 193},
  {GeometryDomain, "KORContactCurveTOV", 194},
  {GeometryDomain, "KORPlaneTOV", 200},
  {GeometryDomain, "KORCylinderTOV", 201},
  {GeometryDomain, "KORConeTOV", 202},
  {GeometryDomain, "KORSphereTOV", 203},
  {GeometryDomain, "KORTorusTOV", 204},
  {GeometryDomain, "KORTabulatedCylinderTOV", 210},
  {GeometryDomain, "KORRevolutionSurfaceTOV", 211},
  {GeometryDomain, "KORSweepSurfaceTOV", 212},
  {GeometryDomain, "KORSweepSegmentSurfaceTOV", 247},
  {GeometryDomain, "KORCircularSweepTOV", 213},
  {GeometryDomain, "KORGenericFilletTOV", 216},
  {GeometryDomain, "KORSplineSurfaceTOV", 220},
  {GeometryDomain, "KOROffsetSurfaceTOV", 214},
  {GeometryDomain, "KORProcOffsetSurfaceTOV", 215},
  {GeometryDomain, "KORNurbsSurfaceTOV", 231},
  {GeometryDomain, "KORRuledSurfaceTOV", 240},
  {GeometryDomain, "KORGenericRuledSurfaceTOV", 243},
  {GeometryDomain, "KORFilletSurfaceTOV", 241},
  {GeometryDomain, "KORDraftSurfaceTOV", 242},
  {GeometryDomain, "KORDirectionalSurfaceTOV", 239},
  {GeometryDomain, "KORChamferSurfaceTOV", 244},
  {GeometryDomain, "KORNonLinearTransfoSurfaceTOV", 245},
  {GeometryDomain, "KORLinearTransfoSurfaceTOV", 246},
  {GeometryDomain, "KORForeignSurfaceTOV", 250},
  {GeometryDomain, "KORConstantLawTOV", 300},
  {GeometryDomain, "KORLinearLawTOV", 301},
  {GeometryDomain, "KORSTypeLawTOV", 302},
  {GeometryDomain, "KORSplineLawTOV", 303},
  {GeometryDomain, "KORCompositeLawTOV", 304},
  {GeometryDomain, "KORCloudTOV", 35},
  {GeometryDomain, "KORTessCloudTOV", 40},
  {GeometryDomain, "KORScanTOV", 36},
  {GeometryDomain, "KORTessScanTOV", 41},
  {GeometryDomain, "KORCldBodyTOV", 400},
  {GeometryDomain, "KORCldCellTOV", 401},
  {GeometryDomain, "KORCldCloudTOV", 402},
  {GeometryDomain, "KORCldScanTOV", 403},
  {GeometryDomain, "KORCldGridTOV", 404},
  {GeometryDomain, "KORCldPolygonTOV", 405},
  {GeometryDomain, "KORCldSetOfScansTOV", 406},
  {GeometryDomain, "KORCldSetOfGridsTOV", 407},
  {GeometryDomain, "KORCldCloudGeoTOV", 411},
  {GeometryDomain, "KORCldScanGeoTOV", 412},
  {GeometryDomain, "KORCldGridGeoTOV", 413},
  {GeometryDomain, "KORCldPolygonGeoTOV", 414},
  {GeometryDomain, "KORCldSetOfPointsTOV", 420},
  {GeometryDomain, "KORSmartCldBodyTOV", 499},
  {TopologyDomain, "KORSmartBodyTOV", 599},
  {TopologyDomain, "KORMKBody", 500},
  {TopologyDomain, "KORMKVertex", 510},
  {TopologyDomain, "KORMKEdge", 511},
  {TopologyDomain, "KORMKFace", 512},
  {TopologyDomain, "KORMKVolume", 513},
  {TopologyDomain, "KORSubdExplicitShell", 520},
  {TopologyDomain, "KORMKLoop", 521},
  {TopologyDomain, "KORMKLoopInVolume", 522},
  {TopologyDomain, "KORMKVertexInFace", 523},
  {TopologyDomain, "KORMKVertexInVolume", 524},
  {TopologyDomain, "KORMKLump", 525},
  {TopologyDomain, "KORMKWire", 502},
  {TopologyDomain, "KORMKSkin", 503},
  {TopologyDomain, "KORMKManifoldList", 504},
};

const char* OrUnknown(const char* iText) { return iText ? iText : "unknown"; }

// The class name for dumps, without raising: null for a type the table does not know.
const char* ClassNameOrNull(int iType)
{
  KORTOVDefinition::InitializeMasterTable();
  const KORTOVDefinition* definition = KORTOVDefinition::GetDefinitionByType(static_cast<short>(iType));
  return definition && definition->GetType() == iType ? definition->GetName() : nullptr;
}

const bool DumpNamesInstalled = [] {
  KORTOVModelServices::ClassNameOfType = &ClassNameOrNull;
  return true;
}();
} // namespace

KORTOVDefinition::KORTOVDefinition(const char* iDomainName, const char* iClassName, short iType,
                                   KORTOVCreationFct iCreate)
  : _domainName(KORCopyOfText(iDomainName))
  , _className(KORCopyOfText(iClassName))
  , _create(iCreate)
  , _type(iType)
  , _next(_first)
{
  _first = this;
}

KORTOVDefinition::~KORTOVDefinition()
{
  delete[] _domainName;
  delete[] _className;
}

KORTOVCreationFct KORTOVDefinition::GetConstructor() const
{
  if (_create || !_domainName)
    return _create;
  void* found = nullptr;
  KORDictionary::Instance().QueryLateType(_domainName, IID_KORITOVDomainBinder, &found);
  auto* binder = static_cast<KORITOVDomainBinder*>(found);
  KORTOVOutput& err = KORTOVOutput::_std_err;
  if (!binder)
  {
    err << "*** TOV-WARNING ***   Cannot Create Object Of Type : " << OrUnknown(_className) << " (type " << _type
        << ")" << KORTOVOutput::endl;
    if (std::strcmp(_domainName, TopologyDomain) == 0)
    {
      err << "*** TOV-WARNING ***    Check your Topological Library Installation " << KORTOVOutput::endl;
      err << "*** TOV-WARNING ***    And Its Associated Dictionary " << KORTOVOutput::endl;
    }
    return nullptr;
  }
  const char* binderDomain = binder->GetDomainName();
  if (!binderDomain || std::strcmp(binderDomain, _domainName) != 0)
  {
    err << "*** TOV-WARNING ***   DomainNames are inconsistent " << KORTOVOutput::endl;
    err << "*** TOV-WARNING ***   Expected :" << _domainName << ", Found :" << OrUnknown(binderDomain)
        << KORTOVOutput::endl;
  }
  binder->Release();
  return _create;
}

void KORTOVDefinition::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "Domain=" << OrUnknown(_domainName) << "\t Class=" << OrUnknown(_className) << "\t TypeNumber=" << _type
          << "\t PtrNew=" << reinterpret_cast<const void*>(_create);
}

void KORTOVDefinition::DumpAll(KORTOVOutput& oOutput)
{
  oOutput << " KORTOVDefinition's list : " << KORTOVOutput::endl;
  for (const KORTOVDefinition* entry = _first; entry; entry = entry->_next)
  {
    entry->Dump(oOutput);
    oOutput << KORTOVOutput::endl;
  }
}

int KORTOVDefinition::InitializeMasterTable()
{
  if (_built)
    return 1;
  _built = 1;
  _first = nullptr;
  for (const Row& row : MasterRows)
    new KORTOVDefinition(row.domain, row.className, row.type, nullptr);
  return 1;
}

void KORTOVDefinition::DeleteMasterTable()
{
  while (_first)
  {
    KORTOVDefinition* entry = _first;
    _first = entry->_next;
    delete entry;
  }
  _built = 0;
}

KORTOVDefinition* KORTOVDefinition::GetDefinitionByName(const char* iClassName)
{
  if (!iClassName)
    return nullptr;
  for (KORTOVDefinition* entry = _first; entry; entry = entry->_next)
  {
    if (entry->_className && std::strcmp(entry->_className, iClassName) == 0)
      return entry;
  }
  return nullptr;
}

KORTOVDefinition* KORTOVDefinition::GetDefinitionByType(short iType)
{
  for (KORTOVDefinition* entry = _first; entry; entry = entry->_next)
  {
    if (entry->_type == iType)
      return entry;
  }
  return nullptr;
}

KORTOVCreationFct KORTOVDefinition::GetConstructorByName(const char* iClassName)
{
  const KORTOVDefinition* entry = GetDefinitionByName(iClassName);
  return entry ? entry->_create : nullptr;
}

int KORTOVDefinition::FillCtrPointer(const char* iClassName, KORTOVCreationFct iCreate)
{
  if (!iClassName)
    return 0;
  InitializeMasterTable();
  KORTOVDefinition* entry = GetDefinitionByName(iClassName);
  if (!entry)
    entry = new KORTOVDefinition("", iClassName, 0, nullptr);
  entry->_create = iCreate;
  return 1;
}

const char* TOVClassName(int iType)
{
  if (const char* name = ClassNameOrNull(iType))
    return name;
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20006), ClassNameSource, 21, iType);
}

int TOVClassTypeNumber(const char* iClassName)
{
  KORTOVDefinition::InitializeMasterTable();
  if (const KORTOVDefinition* entry = KORTOVDefinition::GetDefinitionByName(iClassName))
    return entry->GetType();
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20006), ClassNameSource, 35);
}

extern "C" void kormktag() {}
