#ifndef DSCstrnModel_h
#define DSCstrnModel_h

class DS_cstrn;
class DS_dmod;
class DS_pfunc;

// What the constraints read of their models, in one place.
DS_pfunc* DS_cstrn_model_shape(const DS_dmod* model);
// 1.0 for a null model.
double DS_cstrn_model_domain_scale(const DS_dmod* model);
// Takes c out of model's list through the model (which deletes what it owns).
void DS_cstrn_model_remove(DS_dmod* model, DS_cstrn* c);

#endif
