#include "DMLoadInterface.h"
#include "KOREdtLoadPCrvVect.h"
#include "KOREnergyDeformableCurve.h"
#include "KORMathDirection2D.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadPCrvVect::KOREdtLoadPCrvVect(KOREnergyDeformableCurve* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadPCrvVectType);
}

KOREdtLoadPCrvVect::~KOREdtLoadPCrvVect() = default;

void KOREdtLoadPCrvVect::SetVector(KORMathDirection2D* vector)
{
  KOREdtStoreTarget(_vector, vector);
  Update();
}

void KOREdtLoadPCrvVect::CreateDMComponent()
{
  int rtn_err = 0;
  SetTag(DM_add_vector_load(rtn_err, GetDS_dmod(), GetDS_dmodTag(), _vector.get(), GetGain(), -1));
}
