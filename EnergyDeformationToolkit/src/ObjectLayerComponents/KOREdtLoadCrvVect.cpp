#include "DMLoadInterface.h"
#include "KOREdtLoadCrvVect.h"
#include "KOREnergyDeformableCurve.h"
#include "KORMathDirection.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadCrvVect::KOREdtLoadCrvVect(KOREnergyDeformableCurve* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadCrvVectType);
}

KOREdtLoadCrvVect::~KOREdtLoadCrvVect() = default;

void KOREdtLoadCrvVect::SetVector(KORMathDirection* vector)
{
  KOREdtStoreTarget(_vector, vector);
  Update();
}

void KOREdtLoadCrvVect::CreateDMComponent()
{
  int rtn_err = 0;
  SetTag(DM_add_vector_load(rtn_err, GetDS_dmod(), GetDS_dmodTag(), _vector.get(), GetGain(), -1));
}
