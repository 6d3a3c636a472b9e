#ifndef KORMmFilletBody_h
#define KORMmFilletBody_h

class KORFeature;
class KORListValKORISpecObject_var;
class KORMmPartContainer;

// Gives a constant edge fillet of the container its body: when iEdges holds exactly one edge feature
// of the container that names a convex line edge of a pad's box, and iRadius rounds it, the box is
// made again and named in the container's naming graph as the pad (its scope must not exist yet), the
// edge is rounded in it under the fillet's report, and the body becomes the fillet's made body (its
// output body, KORIShapeInOutAccess) and the shape of the tool that holds the fillet. Otherwise nothing changes and no body is made: false.
bool KORMmRunConstantFillet(KORMmPartContainer& iContainer, KORFeature* iFillet,
                            const KORListValKORISpecObject_var& iEdges, double iRadius);

#endif
