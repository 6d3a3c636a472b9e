#ifndef KORVisPropertyQueries_h
#define KORVisPropertyQueries_h

class KORBaseUnknown;

// Which graphic storage an object carries. "Defined": 1 when it carries the visualisation-property
// record of the kind or the older graphic attribute; "Migrate": 1 when it carries the record. 0 for a
// null object or one that does not serve KORIProperty.
int IsLineicPropertyDefined(KORBaseUnknown* iObject);
int IsMeshPropertyDefined(KORBaseUnknown* iObject);
int IsAsmPropertyDefined(KORBaseUnknown* iObject);
int IsEdgePropertyDefined(KORBaseUnknown* iObject);
int IsPointPropertyDefined(KORBaseUnknown* iObject);
int IsLineicPropertyMigrate(KORBaseUnknown* iObject);
int IsMeshPropertyMigrate(KORBaseUnknown* iObject);
int IsAsmPropertyMigrate(KORBaseUnknown* iObject);
int IsEdgePropertyMigrate(KORBaseUnknown* iObject);
int IsPointPropertyMigrate(KORBaseUnknown* iObject);

#endif
