#include "KORForeignSurfaceTestData.h"

constinit const KORTOVAttrId KORForeignSurfaceTestData::_UAID("KORForeignSurfaceTestData",
                                                              "KORForeignSurfaceTestDomain",
                                                              &KORForeignSurfaceData::_UAID, 1);
int KORForeignSurfaceTestData::_Alive = 0;
// Registered when the tests load, as an attribute class of a library is.
const KORTOVAttributeDef* const KORForeignSurfaceTestDefinition = KORForeignSurfaceTestData().GetAttributeDef();
