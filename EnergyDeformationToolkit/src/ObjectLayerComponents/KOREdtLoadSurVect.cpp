#include "DMLoadInterface.h"
#include "KOREdtLoadSurVect.h"
#include "KOREnergyDeformableSurface.h"
#include "KORMathDirection.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadSurVect::KOREdtLoadSurVect(KOREnergyDeformableSurface* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadSurVectType);
}

KOREdtLoadSurVect::~KOREdtLoadSurVect() = default;

void KOREdtLoadSurVect::SetVector(KORMathDirection* vector)
{
  KOREdtStoreTarget(_vector, vector);
  Update();
}

void KOREdtLoadSurVect::CreateDMComponent()
{
  int rtn_err = 0;
  SetTag(DM_add_vector_load(rtn_err, GetDS_dmod(), GetDS_dmodTag(), _vector.get(), GetGain(), -1));
}
