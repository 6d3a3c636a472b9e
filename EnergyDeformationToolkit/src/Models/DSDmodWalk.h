#ifndef DSDmodWalk_h
#define DSDmodWalk_h

#include "DS_dmod.h"

// Visits the patches a walk reaches, in walk order: this model; with walk_flag 2 the next sibling's walk (2);
// with 1 or 2 the first child's walk (2).
template <class Model, class Visit> void ds_walk_dmods(Model* model, int walk_flag, const Visit& visit)
{
  if (!model)
    return;
  visit(model);
  if (walk_flag == 2)
    ds_walk_dmods(static_cast<Model*>(model->sibling), 2, visit);
  if (walk_flag == 1 || walk_flag == 2)
    ds_walk_dmods(static_cast<Model*>(model->child), 2, visit);
}

// The same order; stops at the first model for which find returns true and returns it.
template <class Model, class Find> Model* ds_find_dmod(Model* model, int walk_flag, const Find& find)
{
  if (!model)
    return nullptr;
  if (find(model))
    return model;
  if (walk_flag == 2)
    if (Model* found = ds_find_dmod(static_cast<Model*>(model->sibling), 2, find))
      return found;
  if (walk_flag == 1 || walk_flag == 2)
    return ds_find_dmod(static_cast<Model*>(model->child), 2, find);
  return nullptr;
}

#endif
