#include "KORGeoFactoryTOV.h"

#include "KORCldBody.h"
#include "KORCldBodyTOV.h"
#include "KORCldCloud.h"
#include "KORCldCloudGeo.h"
#include "KORCldCloudGeoTOV.h"
#include "KORCldCloudTOV.h"
#include "KORCldGenEntity.h"
#include "KORCldGrid.h"
#include "KORCldGridGeo.h"
#include "KORCldGridGeoTOV.h"
#include "KORCldGridTOV.h"
#include "KORCldPolygon.h"
#include "KORCldPolygonGeo.h"
#include "KORCldPolygonGeoTOV.h"
#include "KORCldPolygonTOV.h"
#include "KORCldScan.h"
#include "KORCldScanGeo.h"
#include "KORCldScanGeoTOV.h"
#include "KORCldScanTOV.h"
#include "KORCldSetOfGrids.h"
#include "KORCldSetOfGridsTOV.h"
#include "KORCldSetOfPoints.h"
#include "KORCldSetOfPointsTOV.h"
#include "KORCldSetOfScans.h"
#include "KORCldSetOfScansTOV.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>

// Basic creators of the cloud body model: the shared set of points, bodies, cells and their
// geometries. A cell shares the set of points of the entity given, or gets a new one, and is made
// with its geometry.

KORCldSetOfPoints* KORGeoFactoryTOV::CreateCldSetOfPointsBasic()
{
  return CreatedOrRaise(CreateObject<KORCldSetOfPointsTOV, KORCldSetOfPoints>([](KORCldSetOfPointsTOV&) {}, true),
                        "KORCldSetOfPointsTOV");
}

namespace
{
// The entity's set of points, or a new one of the factory.
template <class Factory>
KORCldSetOfPoints* SetOfPointsFor(Factory& ioFactory, KORCldGenEntity* iEntity)
{
  return iEntity ? iEntity->GetSetOfPoints() : ioFactory.CreateCldSetOfPointsBasic();
}

// The checks of a geometry creation: a cell, without a geometry yet; each failure warns once.
template <class Cell>
bool AcceptsCloudGeometry(Cell* iCell, std::atomic<bool>& ioNullWarned, const char* iNullWarning,
                          std::atomic<bool>& ioTakenWarned, const char* iTakenWarning)
{
  if (!iCell)
  {
    KORWriteUneSeuleFois(ioNullWarned, iNullWarning);
    return false;
  }
  if (iCell->GetGeometry())
  {
    KORWriteUneSeuleFois(ioTakenWarned, iTakenWarning);
    return false;
  }
  return true;
}
} // namespace

KORCldBody* KORGeoFactoryTOV::CreateCldBody(KORCldGenEntity* iEntity)
{
  if (!WorkingContainer())
    return nullptr;
  KORTOVObject* object = KORTOVObject::CreateObject(KORCldBodyTOVConstants.typeNumber, nullptr);
  if (!object)
    return nullptr;
  object->SetContainerImpl(WorkingContainer());
  AddCreatedObject(object);
  auto* body = static_cast<KORCldBodyTOV*>(object);
  body->SetSetOfPoints(SetOfPointsFor(*this, iEntity));
  return static_cast<KORCldBody*>(body->GetInterface());
}

KORCldCloud* KORGeoFactoryTOV::CreateCldCloudBasic(KORCldGenEntity* iEntity)
{
  return CreatedOrRaise(CreateObject<KORCldCloudTOV, KORCldCloud>(
                          [&](KORCldCloudTOV& ioCell) {
                            ioCell.SetSetOfPoints(SetOfPointsFor(*this, iEntity));
                            CreateCldCloudGeoBasic(static_cast<KORCldCloud*>(ioCell.GetInterface()));
                          },
                          true),
                        "KORCldCloudTOV");
}

KORCldScan* KORGeoFactoryTOV::CreateCldScanBasic(KORCldGenEntity* iEntity)
{
  return CreatedOrRaise(CreateObject<KORCldScanTOV, KORCldScan>(
                          [&](KORCldScanTOV& ioCell) {
                            ioCell.SetSetOfPoints(SetOfPointsFor(*this, iEntity));
                            CreateCldScanGeoBasic(static_cast<KORCldScan*>(ioCell.GetInterface()));
                          },
                          true),
                        "KORCldScanTOV");
}

KORCldGrid* KORGeoFactoryTOV::CreateCldGridBasic(KORCldGenEntity* iEntity)
{
  return CreatedOrRaise(CreateObject<KORCldGridTOV, KORCldGrid>(
                          [&](KORCldGridTOV& ioCell) {
                            ioCell.SetSetOfPoints(SetOfPointsFor(*this, iEntity));
                            CreateCldGridGeoBasic(static_cast<KORCldGrid*>(ioCell.GetInterface()));
                          },
                          true),
                        "KORCldGridTOV");
}

KORCldPolygon* KORGeoFactoryTOV::CreateCldPolygonBasic(KORCldGenEntity* iEntity)
{
  return CreatedOrRaise(CreateObject<KORCldPolygonTOV, KORCldPolygon>(
                          [&](KORCldPolygonTOV& ioCell) {
                            ioCell.SetSetOfPoints(SetOfPointsFor(*this, iEntity));
                            CreateCldPolygonGeoBasic(static_cast<KORCldPolygon*>(ioCell.GetInterface()));
                          },
                          true),
                        "KORCldPolygonTOV");
}

KORCldSetOfScans* KORGeoFactoryTOV::CreateCldSetOfScansBasic(KORCldGenEntity* iEntity)
{
  return CreatedOrRaise(CreateObject<KORCldSetOfScansTOV, KORCldSetOfScans>(
                          [&](KORCldSetOfScansTOV& ioCell) { ioCell.SetSetOfPoints(SetOfPointsFor(*this, iEntity)); },
                          true),
                        "KORCldSetOfScansTOV");
}

KORCldSetOfGrids* KORGeoFactoryTOV::CreateCldSetOfGridsBasic(KORCldGenEntity* iEntity)
{
  return CreatedOrRaise(CreateObject<KORCldSetOfGridsTOV, KORCldSetOfGrids>(
                          [&](KORCldSetOfGridsTOV& ioCell) { ioCell.SetSetOfPoints(SetOfPointsFor(*this, iEntity)); },
                          true),
                        "KORCldSetOfGridsTOV");
}

KORCldCloudGeo* KORGeoFactoryTOV::CreateCldCloudGeoBasic(KORCldCloud* iCloud)
{
  static std::atomic<bool> nullWarned{false};
  static std::atomic<bool> takenWarned{false};
  if (!AcceptsCloudGeometry(iCloud, nullWarned, "Warning. iCloud ne doit pas etre NULL!", takenWarned,
                            "Warning. iCloud admet deja une geometrie!"))
    return nullptr;
  return CreatedOrRaise(CreateObject<KORCldCloudGeoTOV, KORCldCloudGeo>(
                          [&](KORCldCloudGeoTOV& ioGeometry) {
                            ioGeometry.SetSetOfPoints(iCloud->GetSetOfPoints());
                            iCloud->SetGeometry(static_cast<KORCldCloudGeo*>(ioGeometry.GetInterface()));
                          },
                          true),
                        "KORCldCloudGeoTOV");
}

KORCldScanGeo* KORGeoFactoryTOV::CreateCldScanGeoBasic(KORCldScan* iScan)
{
  static std::atomic<bool> nullWarned{false};
  static std::atomic<bool> takenWarned{false};
  if (!AcceptsCloudGeometry(iScan, nullWarned, "Warning. iScan ne doit pas etre NULL!", takenWarned,
                            "Warning. iScan admet deja une geometrie!"))
    return nullptr;
  return CreatedOrRaise(CreateObject<KORCldScanGeoTOV, KORCldScanGeo>(
                          [&](KORCldScanGeoTOV& ioGeometry) {
                            ioGeometry.SetSetOfPoints(iScan->GetSetOfPoints());
                            iScan->SetGeometry(static_cast<KORCldScanGeo*>(ioGeometry.GetInterface()));
                          },
                          true),
                        "KORCldScanGeoTOV");
}

KORCldGridGeo* KORGeoFactoryTOV::CreateCldGridGeoBasic(KORCldGrid* iGrid)
{
  static std::atomic<bool> nullWarned{false};
  static std::atomic<bool> takenWarned{false};
  if (!AcceptsCloudGeometry(iGrid, nullWarned, "Warning. iGrid ne doit pas etre NULL!", takenWarned,
                            "Warning. iGrid admet deja une geometrie!"))
    return nullptr;
  return CreatedOrRaise(CreateObject<KORCldGridGeoTOV, KORCldGridGeo>(
                          [&](KORCldGridGeoTOV& ioGeometry) {
                            ioGeometry.SetSetOfPoints(iGrid->GetSetOfPoints());
                            iGrid->SetGeometry(static_cast<KORCldGridGeo*>(ioGeometry.GetInterface()));
                          },
                          true),
                        "KORCldGridGeoTOV");
}

KORCldPolygonGeo* KORGeoFactoryTOV::CreateCldPolygonGeoBasic(KORCldPolygon* iPolygon)
{
  static std::atomic<bool> nullWarned{false};
  static std::atomic<bool> takenWarned{false};
  if (!AcceptsCloudGeometry(iPolygon, nullWarned, "Warning. iPolygon ne doit pas etre NULL!", takenWarned,
                            "Warning. iPolygon admet deja une geometrie!"))
    return nullptr;
  return CreatedOrRaise(CreateObject<KORCldPolygonGeoTOV, KORCldPolygonGeo>(
                          [&](KORCldPolygonGeoTOV& ioGeometry) {
                            ioGeometry.SetSetOfPoints(iPolygon->GetSetOfPoints());
                            iPolygon->SetGeometry(static_cast<KORCldPolygonGeo*>(ioGeometry.GetInterface()));
                          },
                          true),
                        "KORCldPolygonGeoTOV");
}
