#include "DSCstrnModel.h"

#if __has_include("DS_dmod.h")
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
#else
// Until the models land: no model holds a shape.
DS_pfunc* DS_cstrn_model_shape(const DS_dmod*)
{
  return nullptr;
}

double DS_cstrn_model_domain_scale(const DS_dmod*)
{
  return 1.0;
}

void DS_cstrn_model_remove(DS_dmod*, DS_cstrn*)
{
}
#endif
