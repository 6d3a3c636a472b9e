#include "KORFrFGeneralBlextShape.h"

void Remove(KORFrFGeneralBlextShape*& ioShape)
{
  delete ioShape;
  ioShape = nullptr;
}
