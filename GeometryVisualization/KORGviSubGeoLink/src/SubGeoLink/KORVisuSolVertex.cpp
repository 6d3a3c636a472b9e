#include "KORVisuSolVertex.h"

#include "KOR3DPointRep.h"
#include "KORDictionary.h"
#include "KORError.h"
#include "KORExtI3DGeoVisuSolVertex.h"
#include "KORI3DGeoVisu.h"
#include "KORSubGeoGeometry.h"
#include "TIE_KORI3DGeoVisu.h"

#include <cfloat>
#include <cmath>

KORImplementClass(KORVisuSolVertex, Implementation, KORBaseUnknown, GeometryVisualization)
KORImplementClass(KORExtI3DGeoVisuSolVertex, DataExtension, KORExtIVisu, GeometryVisualization)
KORImplementTIE(KORI3DGeoVisu, KORExtI3DGeoVisuSolVertex)

namespace
{
const int KORSolVertexRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KORVisuSolVertex", KORI3DGeoVisu::MetaObject(),
                                                  &KORExtI3DGeoVisuSolVertex::CreateItself),
   1);

// The marker's symbol.
constexpr int KORSolVertexSymbol = 6;
} // namespace

KORVisuSolVertex::KORVisuSolVertex(KORPoint_var iShown, KORPoint_var iAnswering)
  : _shown(iShown), _answering(iAnswering), _delegates(std::make_unique<KORSubGeoDelegates>())
{
  if (_answering)
    _delegates->Add(_answering->GetImpl());
}

KORVisuSolVertex::~KORVisuSolVertex()
{
  _delegates->Clear();
  for (KORPoint_var* point : {&_shown, &_answering})
  {
    KORSubGeoRemove(*point);
    *point = nullptr;
  }
}

HRESULT KORVisuSolVertex::QueryInterface(const IID& iIID, void** oPPV)
{
  const HRESULT own = KORBaseUnknown::QueryInterface(iIID, oPPV);
  if (own != E_NOINTERFACE)
    return own;
  if (_delegates->Query(iIID, oPPV) == S_OK)
    return S_OK;
  return KORDictionary::Instance().QueryExtension(this, iIID, oPPV);
}

KORRep* KORExtI3DGeoVisuSolVertex::BuildRep()
{
  auto* vertex = static_cast<KORVisuSolVertex*>(GetExtendedObject());
  const KORPoint_var point = vertex ? vertex->GetShownPoint() : KORPoint_var();
  if (!point)
    return nullptr;
  float coordinates[3] = {};
  try
  {
    const double values[3] = {point->GetX(), point->GetY(), point->GetZ()};
    for (int i = 0; i < 3; ++i)
    {
      // Beyond single precision the marker would have no place.
      if (!(std::fabs(values[i]) <= FLT_MAX))
        return nullptr;
      coordinates[i] = static_cast<float>(values[i]);
    }
  }
  catch (const KORError&)
  {
    return nullptr;
  }
  return new KOR3DPointRep(coordinates, KORSolVertexSymbol);
}
