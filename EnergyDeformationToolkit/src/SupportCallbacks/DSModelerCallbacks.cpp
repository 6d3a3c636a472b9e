#include "DSModelerCallbacks.h"

#include "DSSupportCallbacks.h"

const DSSupportCallbacks& DS_modeler_support_callbacks()
{
  static const DSSupportCallbacks table;
  return table;
}
