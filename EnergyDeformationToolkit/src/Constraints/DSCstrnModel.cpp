#include "DSCstrnModel.h"

#include "DS_dmod.h"

DS_pfunc* DS_cstrn_model_shape(const DS_dmod* model)
{
  return model ? model->pfunc : nullptr;
}

double DS_cstrn_model_domain_scale(const DS_dmod* model)
{
  return model ? model->domain_scale : 1.0;
}

void DS_cstrn_model_remove(DS_dmod* model, DS_cstrn* c)
{
  if (model && c)
    model->rm_cstrn(c, 0, 0);
}
