#ifndef KORMmLabelledCells_h
#define KORMmLabelledCells_h

#include "KORBaseUnknown_var.h"

#include <string>

class KORBaseUnknown;
class KORMmPartContainer;
class KORMmPrism;

// The cell that a face or edge label names on the box of a pad of the container: a face label of the
// pad ("Prism(<pad>;<code>;<sketch label>)": its top, its bottom, or the side extruded from a sketch
// line), bare or restricted ("Rsur(<face label>;{...})"); an edge label ("REdge(<face>;<face>;...)")
// names the box's edge between its first two faces. Null for any other label, a feature that outputs
// no box, or faces that do not meet; oBody then holds the body the cell belongs to, and oPad (when
// given) the pad that output it.
KORBaseUnknown* KORMmFindLabelledCell(KORMmPartContainer& iContainer, const std::string& iLabel, bool iEdge,
                                      KORBaseUnknown_var& oBody, KORMmPrism** oPad = nullptr);

#endif
