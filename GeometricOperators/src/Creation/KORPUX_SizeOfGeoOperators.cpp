#include "KORPUX_SizeOfGeoOperators.h"

#include "KORIntersectionPlnPlnMk2.h"

void KORPUX_SizeOfGeoOperators::GetSizes()
{
  AddSize(KORIntersectionPlnPlnMk2::Pool().GetName(), static_cast<int>(sizeof(KORIntersectionPlnPlnMk2)));
}
