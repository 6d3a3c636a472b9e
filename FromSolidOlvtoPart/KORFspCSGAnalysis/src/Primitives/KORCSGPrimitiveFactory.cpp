#include "KORCSGPrimitive.h"

#include "KORCSGClose.h"
#include "KORCSGCone.h"
#include "KORCSGCube.h"
#include "KORCSGCylinderP.h"
#include "KORCSGDatumNodes.h"
#include "KORCSGError.h"
#include "KORCSGGenericDatum.h"
#include "KORCSGMacroPrim.h"
#include "KORCSGOffset.h"
#include "KORCSGPipe.h"
#include "KORCSGPrisme.h"
#include "KORCSGSolid.h"
#include "KORCSGSphere.h"
#include "KORCSGSweep.h"
#include "KORCSGTorus.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORCSGVase.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"

namespace
{
// The legacy type of a CSG primitive element.
constexpr int KORCSGPrimitiveType = 18;

// How a legacy primitive subtype is converted.
enum class KORCSGPrimitiveKind
{
  NoNode,
  Cube,
  Prism,
  Cylinder,
  Cone,
  Sphere,
  Torus,
  Vase,
  Offset,
  Close,
  Datum,
  MacroPrim,
  Sweep,
  Pipe,
  NotBuiltYet,
  Unsupported
};

struct KORCSGPrimitiveRow
{
  int subtype;
  const char* word;
  KORCSGPrimitiveKind kind;
};

// Subtypes that give a node (or none), with their trace word; any other is unsupported. Kinds not
// converted yet are recorded as unsupported too.
constexpr KORCSGPrimitiveRow KORCSGPrimitiveRows[] = {
  {0, "IsolatedSolid", KORCSGPrimitiveKind::NoNode},
  {3, "Cuboid", KORCSGPrimitiveKind::Cube},
  {4, "Prisme", KORCSGPrimitiveKind::Prism},
  {5, "Sphere", KORCSGPrimitiveKind::Sphere},
  {6, "Pyramid", KORCSGPrimitiveKind::Datum},
  {7, "Cylinder", KORCSGPrimitiveKind::Cylinder},
  {8, "Pipe", KORCSGPrimitiveKind::Pipe},
  {9, "Cone", KORCSGPrimitiveKind::Cone},
  {10, "Vase", KORCSGPrimitiveKind::Vase},
  {11, "Torus", KORCSGPrimitiveKind::Torus},
  {12, "Offset", KORCSGPrimitiveKind::Offset},
  {14, "Project", KORCSGPrimitiveKind::Datum},
  {16, "Volume", KORCSGPrimitiveKind::Datum},
  {18, "Close", KORCSGPrimitiveKind::Close},
  {20, "MacroPrim", KORCSGPrimitiveKind::MacroPrim},
  {24, "Sweep", KORCSGPrimitiveKind::Sweep},
  {46, "Import", KORCSGPrimitiveKind::Datum},
  {97, "Tri", KORCSGPrimitiveKind::NoNode},
  {99, "Plane", KORCSGPrimitiveKind::Datum},
  {102, "Surface", KORCSGPrimitiveKind::Datum},
  {104, "Face", KORCSGPrimitiveKind::Datum},
  {106, "Skin", KORCSGPrimitiveKind::Datum},
};

const KORCSGPrimitiveRow* KORCSGFindPrimitiveRow(int iSubtype)
{
  for (const KORCSGPrimitiveRow& row : KORCSGPrimitiveRows)
    if (row.subtype == iSubtype)
      return &row;
  return nullptr;
}

// Runs the kind's reading of its data; a node that cannot read it is released.
KORCSGExpression* KORCSGInitialised(KORCSGPrimitive* iNode)
{
  try
  {
    iNode->InitInternalValues();
  }
  catch (...)
  {
    iNode->Release();
    throw;
  }
  return iNode;
}
} // namespace

KORCSGExpression* KORCSGPrimitive::CreatePrimitive(int iAddress, KORCSGSolid* iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGPrimitive::CreatePrimitive JelePrimitive: %d\n", iAddress);
  KORCSGExpression* node = nullptr;
  KORCSGMigrationFrame("KORCSGPrimitive::CreatePrimitive", [&] {
    if (iSolid)
    {
      int model = iSolid->GetModel();
      SetCurrentModelOnNuv(&model);
    }
    int type = 0, subtype = 0;
    lectyp(iAddress, type, subtype);
    if (CSGTraceOn)
      CSGTrace.TraPrint("  de Type : %d\n", subtype);
    // The subtype names a primitive kind only on a primitive: a point or a curve is no cylinder.
    if (type != KORCSGPrimitiveType)
      KORCSGRaiseImpossible();
    const KORCSGPrimitiveRow* row = KORCSGFindPrimitiveRow(subtype);
    const KORCSGPrimitiveKind kind = row ? row->kind : KORCSGPrimitiveKind::Unsupported;
    if (CSGTraceOn && row)
      CSGTrace.TraPrint("  %s\n", row->word);
    switch (kind)
    {
    case KORCSGPrimitiveKind::NoNode:
      break;
    case KORCSGPrimitiveKind::Cube:
      node = KORCSGInitialised(new KORCSGCube(iAddress, iSolid));
      break;
    case KORCSGPrimitiveKind::Prism:
      node = KORCSGInitialised(new KORCSGPrisme(iAddress, iSolid));
      break;
    case KORCSGPrimitiveKind::Cylinder:
      node = KORCSGInitialised(new KORCSGCylinderP(iAddress, iSolid));
      break;
    case KORCSGPrimitiveKind::Cone:
      node = new KORCSGCone(iAddress, iSolid);
      break;
    case KORCSGPrimitiveKind::Sphere:
      node = KORCSGInitialised(new KORCSGSphere(iAddress, iSolid));
      break;
    case KORCSGPrimitiveKind::Torus:
      node = new KORCSGTorus(iAddress, iSolid);
      break;
    case KORCSGPrimitiveKind::Vase:
      node = KORCSGInitialised(new KORCSGVase(iAddress, iSolid));
      break;
    case KORCSGPrimitiveKind::Offset:
      // An offset on anything but one surface stays data.
      if (KORCSGOffsetSpec(iSolid, iAddress))
        node = KORCSGInitialised(new KORCSGOffset(iAddress, iSolid));
      else
        node = new KORCSGGenericDatum(iAddress, iSolid);
      break;
    case KORCSGPrimitiveKind::Close:
      if (KORCSGCloseSpec(iSolid, iAddress))
        node = new KORCSGClose(iAddress, iSolid);
      else
        node = new KORCSGGenericDatum(iAddress, iSolid);
      break;
    case KORCSGPrimitiveKind::Datum:
      node = KORCSGCreateDatumNode(subtype, iAddress, iSolid);
      break;
    case KORCSGPrimitiveKind::MacroPrim:
      node = new KORCSGMacroPrim(iAddress, iSolid);
      break;
    case KORCSGPrimitiveKind::Sweep:
      node = KORCSGSweepSpec(iSolid, iAddress) == 1 ? KORCSGInitialised(new KORCSGSweep(iAddress, iSolid))
                                                   : new KORCSGGenericDatum(iAddress, iSolid);
      break;
    case KORCSGPrimitiveKind::Pipe:
      node = KORCSGPipeSpec(iSolid, iAddress) == 1 ? KORCSGInitialised(new KORCSGPipe(iAddress, iSolid))
                                                  : new KORCSGGenericDatum(iAddress, iSolid);
      break;
    case KORCSGPrimitiveKind::NotBuiltYet:
    case KORCSGPrimitiveKind::Unsupported:
      if (iSolid)
      {
        iSolid->PutNonSupportedCode(subtype);
        iSolid->PutNonSupportedType(KORCSGSolidStatus::PrimitiveNonSupported);
      }
      KORCSGRaiseImpossible();
    }
  });
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGPrimitive::CreatePrimitive \n");
  return node;
}
