#ifndef KOROlvRoutines_h
#define KOROlvRoutines_h

#include <cstdint>

// The legacy model's routines, by their short names. Every argument passes by reference (4-byte
// integers, 8-byte doubles, single characters, arrays by their first value) and the last one, when
// there is one, is the return code: 0 on success, else a code of KOROlvCode (or one injected by a
// test), in which case no output and nothing of the model has changed. Counts and ranks read from the
// caller or from an element are checked before anything is read or written.

// Models and elements.
void giuchg(const int& iModel, int& oCode);
void giunum(int& oModel);
void gimcur(int& oModel, int& oCode);
void lectyp(const int& iAddress, int& oType, int& oSubtype);
void girtps(const int& iModel, const int& iElement, int& oType, int& oSubtype, int& oThird, int& oCode);
void giucnz(const int& iElement, int& oAddress, int& oCode);
void giucnv(const int& iElement, int& oAddress, int& oType, int& oSubtype, int& oModel, int& oCode);
// The record of an element (its own number in this model).
void giurec(const int& iElement, int& oRecord, int& oCode);
void lecnpa(const int& iElement, int& oCount, int& oCode);
// Parent iRank (from 1).
void lecpa2(const int& iElement, const int& iRank, int& oParent, int& oCode);
// The identifier into a buffer of iCapacity bytes (with its final zero); oLength without it.
void lecide(const int& iElement, char* oText, const int& iCapacity, int& oLength, int& oCode);
void giride(const int& iModel, const int& iElement, char* oText, const int& iCapacity, int& oLength, int& oCode);
// The element of chain iChainCode of an element after iPrevious (0: its first); 0 when none is left.
void lecchn(const int& iChainCode, const int& iAddress, const int& iPrevious, int& oChain);
// Locates a data block in the data area (its first value at data[decale[8] + oOffset - 1]); oLength
// its length in 8-byte words; no block: offset and length 0. adres1 answers 1 when there is none. The
// description (kind 2) of a canonical surface is its canonical block 51.
void adresc(const int& iAddress, const int& iKind, int& oOffset, int& oLength);
int adres1(const int& iAddress, const int& iKind, int& oOffset, int& oLength);
// Reads the first iCount values of block iKind; a block shorter than iCount is refused.
// Checks the surface whose description adresc located last, given the start of that description in the
// data area: oInvalid 1 when its blocks are refused or a patch is degenerate (its normal shorter than
// the tolerance at the middle), or when the block is not the one located.
void verdir(const double& iTolerance, const double* iBlock, int& oInvalid);
void ymrdes(const int& iElement, const int& iKind, const int& iCount, double* oValues, int& oCode);
void ypulon(const int& iElement, const int& iKind, int& oLength, int& oCode);
// Rewrites block iKind with iCount values. For a conic, block 2 written with 7 values (e, c1, c2, a,
// theta, start, end) changes those values of its description.
void moddes(const int& iAddress, const int& iKind, const int& iCount, const double* iValues, const char& iOption,
            int& ioWork, int& oCode);
void gieras(const int& iModel, const int& iElement, int& oCode);

// Stacks. lecpil refuses an item that is no element, except in a stack of values.
void infpil(const int& iStack, int& oSize, int& oCode);
void lecpil(const int& iStack, const int& iRank, int& oElement, int& oCode);
void finpil(const int& iStack, int& oCode);

// The bracket of reads of types, matrices and forms.
void autfon();
void autfof();

// Tolerance set of a model: t1, resolution, model size, t4, t5.
void girtol(const int& iModel, double& oT1, double& oT2, double& oT3, double& oT4, double& oT5, int& oCode);

// Evaluation, limits and inversion of curves. Selection: 1 point, 2 first, 4 second, 8 third derivative;
// each selected quantity gives 3 values, in that order, per parameter.
// The matrix of an element into iCapacity values (ioCount: capacity in, values written out): point x, y,
// z; line start, end, unit direction, origin; plane origin, first and second direction.
void girmat(const int& iModel, const int& iElement, int& ioCount, double* oValues, int& oCode);
void ysrsel(const int& iElement, int& oArcs, int& oCode);
void yprlim(const int& iElement, const int& iArc, double& oLow, double& oHigh, int& oCode);
void yprdef(const int& iElement, const int& iArc, double& oLow, double& oHigh, int& oCode);
void yprlel(const int& iElement, int& oFirstArc, double& oStart, int& oLastArc, double& oEnd, int& oCode);
void ypreva(const int& iElement, const int& iArc, const int& iCount, const double& iLocal, const int& iSelection,
            double* oValues, int& oCode);
// iCount equally spaced parameters from iStart to iEnd on one arc.
void yprevf(const int& iElement, const int& iArc, const int& iCount, const double& iStart, const double& iEnd,
            const int& iSelection, double* oValues, int& oCode);
// The nearest point of the curve to iPoint: its distance, arc and local parameter.
void wsddow(const double* iPoint, const int& iElement, double& oDistance, int& oArc, double& oLocal, int& oCode);
void girenc(const int& iModel, const int& iElement, double* oLow, double* oHigh, int& oCode);

// The same for surfaces (planes, canonical surfaces, Bezier patch grids, NURBS surfaces): patches
// (u, v) from 1, parameters (u, v) local to their patch (global on a NURBS surface). Selection: 1 point,
// 2 (d/du, d/dv), 4 (d2/du2, d2/dudv, d2/dv2), 8 the four third derivatives.
void ysrsel(const int& iElement, int* oPatches, int& oCode);
void yprlim(const int& iElement, const int* iPatches, double* oLow, double* oHigh, int& oCode);
void yprdef(const int& iElement, const int* iPatches, double* oLow, double* oHigh, int& oCode);
void yprlel(const int& iElement, int* oStartPatches, double* oStart, int* oEndPatches, double* oEnd, int& oCode);
void ypreva(const int& iElement, const int* iPatches, const int& iCount, const double* iUV, const int& iSelection,
            double* oValues, int& oCode);
// Closure: 0 open, 1 closed in u, 2 in v, 3 in both.
void surclo(const int& iElement, int& oKind, int& oCode);
void wsddow(const double* iPoint, const int& iElement, double& oDistance, int* oPatches, double* oUV, int& oCode);

// Curves on surfaces (type 12). ypreva with selection 32 + bits gives the parameter-plane values (u, v)
// and their derivatives, two values each. The support and the 3D curve of an edge; the polynomial
// coefficients (ascending powers of the local parameter) of arc iArc counted from 0, into buffers of
// iCapacity values; the support patches at a parameter; the box of the edge in space.
void ymsbas(const int& iElement, int& oSupport, int& oCode);
void gscted(const int& iModel, const int& iElement, int& oCurve, int& oFurther, int& oCode);
void yparet(const int& iElement, const int& iArc, const int& iCapacity, int& oOrder, double* oU, double* oV,
            int& oCode);
void yprsup(const int& iElement, const int& iArc, const double& iLocal, int* oPatches, int& oCode);
void ysrxyz(const int& iElement, double* oLow, double* oHigh, int& oCode);
// Walks the edges (curves on surfaces) laid on a 3D curve, by element number: ioCursor starts at 0;
// each call gives the next edge with oPresent 1, or oPresent 0 and oEnd 1 once none is left.
void gisedg(const int& iCurve, int& ioCursor, int& oEdge, int& oPresent, int& oEnd, int& oCode);
// The support element of an edge.
void recfon(const int& iAddress, int& oSupport, int& oCode);

// Creation (the new element's number, then the code).
void giwpt(const int& iModel, const double* iXYZ, int& oElement, int& oCode);
// Data: start, end, unit direction, origin.
void giwln(const int& iModel, const double* iData, int& oElement, int& oCode);
// Placement rows (origin_i, first direction_i, second direction_i); angles in degrees, stored in radians.
void giwcir(const int& iModel, const double* iPlacement, const double* iOrigin, const double& iRadius,
            const double& iStart, const double& iEnd, int& oElement, int& oCode);
void giwell(const int& iModel, const double* iPlacement, const double* iOrigin, const double& iMajor,
            const double& iMinor, const double& iAngle, const double& iStart, const double& iEnd, int& oElement,
            int& oCode);
void gcwpln(const int& iModel, const double* iOrigin, const double* iFirst, const double* iSecond, int& oElement,
            int& oCode);
// A transformation element from 12 values (matrix columns, then translation).
void giwtra(const int& iModel, const int& iOption, const char& iCharOption, const double* iValues, int& oElement,
            int& oCode);
// Applies a transformation element to an element in place (rigid transformations only): points, lines,
// planes, conics, Bezier and NURBS curves and surfaces, canonical surfaces.
void gtsrp1(const int& iModel, const int& iElement, const int& iTransformation, int& oCode);

// Surfaces, planes and conics made from other elements, in the current model unless a model is given.
// A sphere about a point element; cylinders and cones on an axis line element from its start to its
// end limit (radii at both ends for the cone).
void gcwssp(const int& iModel, const int& iCentre, const double& iRadius, int& oElement, int& oCode);
void gcwcyl(const int& iModel, const int& iAxis, const double& iRadius, int& oElement, int& oCode);
void gcwcos(const int& iModel, const int& iAxis, const double& iRadius1, const double& iRadius2, int& oElement,
            int& oCode);
// A line element from (direction, origin) and limits (start, end, not used).
void defln(const int& iOption, const double* iLine, const double* iLimits, const int& iOption2, int& oLine,
           int& oCode);
// A plane element (subtype iSubtype) from placement rows (origin_i, first_i, second_i); iadpeq: the plane
// of the current model with exactly that placement, 0 when none.
void defpl(const char& iOption, const int& iSubtype, const double* iPlacement, int& oPlane, int& oCode);
int iadpeq(const double* iPlacement);
// A canonical conic from its record (e, c1, c2, a, theta, start, end) in a plane element: parabola when
// e = 1, hyperbola above, ellipse below. canlim bounds the record's parameter range to the model size.
void canlim(double* ioRecord, double* oLimits);
void defcan(const int& iOption, const double* iRecord, const int& iPlane, const int& iOption2, int& oConic,
            int& oCode);
void giupla(const int& iConic, int& oElement);
// A Bezier patch grid (type 5, subtype 2) from clamped knot vectors whose inner knots have the full
// multiplicity of their degree, and homogeneous poles (x, y, z, 1), record j * poles in u + i for pole
// (i, j); rational poles are refused.
void gssbsp(const int& iModel, const int& iDegreeU, const int& iDegreeV, const double* iKnotsU, const double* iKnotsV,
            const double& iStartU, const int& iArcsU, const double& iStartV, const int& iArcsV, const int& iKnotCountU,
            const int& iKnotCountV, const int& iPolesU, const int& iPolesV, const double* iPoles, int& oElement,
            int& oCode);
// The NURBS form of a NURBS surface (type 47): its sizes; then the form into caller buffers of exactly
// those sizes (poles and weights with u running fastest: pole (i, j) from 1 at (i - 1) + (j - 1) poles
// in u; weights 1 when not rational); then a whole form written as a new element (iRewrite 0) or over
// element iElement (iRewrite 1), checked whole before anything changes.
void gslnbs(const int& iModel, const int& iElement, int& oRational, int& oPolesU, int& oPolesV, int& oDegreeU,
            int& oDegreeV, int& oKnotsU, int& oKnotsV, int& oCode);
void girnbs(const int& iModel, const int& iElement, const int& iPolesU, const int& iPolesV, const int& iKnotsU,
            const int& iKnotsV, double* oPoles, double* oWeights, int& oDegreeU, double* oKnotValuesU,
            int* oMultiplicitiesU, int& oDegreeV, double* oKnotValuesV, int* oMultiplicitiesV, int& oPolesU,
            int& oCode);
void gcwnbs(const int& iModel, const int& iRewrite, const int& iElement, const int& iRational, const int& iDegreeU,
            const int& iDegreeV, const int& iPolesU, const int& iPolesV, const int& iKnotsU, const int& iKnotsV,
            const double* iKnotValuesU, const int* iMultiplicitiesU, const double* iKnotValuesV,
            const int* iMultiplicitiesV, const double* iPoles, const double* iWeights, int& oElement, int& oCode);
// The NURBS form of a Bezier patch grid (type 5, subtype 2), made from its patches: oMissing 0 (the form
// is always at hand; gssbsf has nothing to make; a type-5 surface that has none, a canonical one, gives
// oMissing 1 with KOROlvCode::BadShape), the pole counts, and per direction the degree, the
// number of knot values (each repeated by its multiplicity) and of distinct knots (0, 1, .. patches,
// inner knots of multiplicity the degree, so neighbouring patches share their boundary poles). gssnsf
// fills buffers of exactly those sizes: poles with u running fastest, knot values, and for each distinct
// knot the 1-based index of its last value. gsoimh gives the poles of patch (i, j), counted from 1 at
// the element's first patch, point (a, b) at a + 16 b of a buffer of 256 points; patches of more than
// 16 points in a direction are refused.
void gslnsf(const int& iModel, const int& iElement, int& oMissing, int& oPolesU, int& oPolesV, int& oDegreeU,
            int& oKnotsU, int& oDistinctU, int& oDegreeV, int& oKnotsV, int& oDistinctV, int& oCode);
void gssbsf(const int& iModel, const int& iElement, const int& iOption, const int& iOption2, int& oCode);
void gssnsf(const int& iModel, const int& iElement, const int& iPolesU, const int& iPolesV, const int& iKnotsU,
            const int& iDistinctU, const int& iKnotsV, const int& iDistinctV, double* oPoles, double* oKnotsU,
            int* oIndicesU, double* oKnotsV, int* oIndicesV, int& oCode);
void gsoimh(const int& iModel, const int& iElement, const int& iPatchU, const int& iPatchV, double* oPoints,
            int& oCountU, int& oCountV, int& oCode);
// The kind of a surface element that has no canonical block: 0 for a Bezier patch grid (6 or 7 for a
// ruled one, as the form below tells); other elements are refused.
void gstisf(const int& iOption, const int& iElement, int& oKind, int& oCode);
// The iso-parametric curve of a NURBS surface at u = iValue (iIso 1) or v = iValue (other values) written
// as a new NURBS curve element of the surface's model; a value outside the surface's knots is refused.
void gsniso(const int& iModel, const int& iElement, const int& iIso, const double& iValue, int& oCurve, int& oCode);
// Decodes the canonical block of a torus (iCount values: kind 11, centre, axis, major and minor radius,
// reference direction, then optionally the start and end angles around the axis and around the tube):
// the centre; the directions (reference made perpendicular to the axis, axis x reference, unit axis);
// the values (kind, major, minor); the four angles when the block holds them, else as given.
void ynqccm(const double* iBlock, const int& iCount, double* oOrigin, double* oDirections, double* oValues,
            double* oAngles, int& oCode);
// Sets data word iWord of an element to the option.
void supdat(const int& iAddress, const int& iWord, const char& iOption, int& oCode);

// Routine contexts, tolerances and containers.
void giuope();
void giuclo(const int& iStatus);
// Ends a failed routine: answers 1 when the code is not zero.
int giufin(int& ioCode);
// Propagates the current tolerance block (its squared resolution).
void coptol();
// The workspace of a container element into a word of ges.
void recwsp(const int& iHolder, int32_t* oWord);

// Clouds (type 11: point count, second count, points, second triples).
void iwgdnb(const int& iElement, int& oPointCount, int& oSecondCount, int& oCode);
// Fills buffers of the counts that iwgdnb gave.
void iwgdou(const int& iElement, double* oPoints, double* oSecond, int& oCode);

// NURBS forms of curves. A Bezier curve (3) has one when its arcs share a degree p: poles counted once
// at the junctions, knots 0 .. arcs with end multiplicity p + 1 and inner multiplicity p; otherwise
// gslncv answers oMissing 1 with KOROlvCode::BadShape until gscbcv made one (p the highest degree). Poles are (x, y, z) triples; a knot index is the
// 1-based position of the last copy of a distinct knot in the full knot sequence. Buffers give their
// capacities (poles, distinct knots, knots); a smaller one is refused.
void gslncv(const int& iModel, const int& iElement, int& oMissing, int& oPoles, int& oDegree, int& oKnots,
            int& oDistinct, int& oCode);
void gscncv(const int& iModel, const int& iElement, const int& iPoles, double* oPoleValues, int& oDegree,
            const int& iDistinct, int* oKnotIndices, const int& iKnots, double* oKnotValues, double& oStart,
            double& oEnd, int& oCode);
// A NURBS curve (46): its rational flag and sizes, then its poles, weights (1 when not rational), the
// multiplicities and values of its distinct knots.
void gslnbc(const int& iModel, const int& iElement, int& oRational, int& oPoles, int& oDegree, int& oDistinct,
            int& oCode);
void girnbc(const int& iModel, const int& iElement, const int& iPoles, double* oPoleValues, double* oWeights,
            const int& iDistinct, int* oMultiplicities, double* oKnots, int& oCode);

// A NURBS curve written whole: as a new element (iMode 0, oElement its number) or over the NURBS curve
// iElement (iMode 1), checked on a copy before anything changes; limits outside the new knots are
// dropped (the whole curve).
void gcwnbc(const int& iModel, const int& iMode, const int& iElement, const int& iRational, const int& iDegree,
            const int& iPoles, const int& iDistinct, const double* iKnots, const int* iMultiplicities,
            const double* iPoleValues, const double* iWeights, int& oElement, int& oCode);

// A modification of a curve's limits: ymicgm opens it, ymiopt takes a working copy of an element (a new
// element), ysmlim limits a Bezier or NURBS curve within the defined range of its arcs (forward only),
// ymeele puts a copy's blocks back into its element, ymeras erases the copy, ymikgm closes.
void ymicgm(int& oCode);
void ymikgm(int& oCode);
void ymiopt(const int& iElement, int& oWork, int& oCode);
void ysmlim(const int& iElement, const int& iStartArc, const int& iEndArc, const double& iStart, const double& iEnd,
            int& oCode);
void ymeele(const int& iWork, const int& iElement, int& oCode);
void ymeras(const int& iWork, int& oCode);

// The legacy work memory: altes gives iWords 8-byte words (0 to 2^24) and sets the code to 0, or
// leaves the caller's code and the array null; detes gives an array back and nulls it (null: nothing).
void altes(const int& iWords, void*& oArray, int& ioCode);
void detes(void*& ioArray);
// The number of work arrays not given back.
int KOROlvWorkArrayCount();

// A kernel routine's scripted answer: its code, integers and reals into the caller's buffers (their
// capacities given); no script: KOROlvCode::Unscripted.
void KOROlvScriptedCall(const char* iRoutine, int* oIntegers, int iIntegerCapacity, double* oReals,
                        int iRealCapacity, int& oCode);

// Untrimmed curves, cloud measures and axis systems. gsmlm1 copies a curve of a model (iOption 0) as a
// new element of that model with its maximal limits: lines unbounded, circles and ellipses one whole
// turn, Bezier, NURBS curves and curves on surfaces their whole arcs; parabolas and hyperbolas as they
// are. nbclim limits a NURBS curve: a mode of 0 takes the value given, 1 the first knot, 2 the last
// knot. iwqcpt measures a cloud (type 11): its counts, the box and centroid of its points, the box's
// diagonal, the shortest and longest step between consecutive points, the length of the path through
// them, the operating distance (its mean step, 4 bytes; 0 with fewer than two points), then the number
// of steps of zero length. girmat gives the 12 values of an axis system (type 8): X, Y, Z directions,
// origin; one that is not a frame (a direction of zero length, two of them parallel) is refused.
void gsmlm1(const int& iModel, const int& iElement, const int& iOption, int& oResult, int& oCode);
void nbclim(const int& iElement, const int& iStartMode, const int& iEndMode, const double& iStart,
            const double& iEnd, int& oCode);
void iwqcpt(const int& iElement, int& oPointCount, int& oSecondCount, double* oLow, double* oHigh,
            double* oCentroid, double& oDiagonal, double& oShortestStep, double& oLongestStep, double& oPathLength,
            float& oOperatingDistance, int& oRepeatedPoints, int& oCode);

// Bezier curves (type 3): dimensions, arcs, creation, joining, junction test and comparison.
// The arcs of the current limits (first, last), the element's arc count and 1 when limits are set.
void gsdicv(const int& iModel, const int& iElement, int& oFirstArc, int& oLastArc, int& oArcs, int& oLimited,
            int& oCode);
// The poles of arc iArc (from 1 over the element's arcs) into a buffer of 16 points; an arc of more
// points is refused.
void gsoima(const int& iModel, const int& iElement, const int& iArc, double* oPoints, int& oCount, int& oCode);
// A new one-arc Bezier curve from iCount points (2 to 16).
void gsmcpb(const int& iModel, const double* iPoints, const int& iCount, int& oElement, int& oCode);
// A new Bezier curve of the arcs of iCount Bezier curves in order, each starting where the previous one
// ends (within the model's resolution); the curves given are kept.
void gscccv(const int& iModel, const int& iCount, const int* iElements, int& oCurve, int& oCode);
// The sine of the angle between two vectors of dimension 2 or 3 (0 when parallel); a zero vector is
// refused.
void ynvrvv(const int& iDimension, const double* iU, const double* iV, double& oR, int& oCode);
// Makes the NURBS form of a Bezier curve whose arcs differ in degree (block 4 marks it): gslncv and
// gscncv then give every arc raised to the highest degree, its shape and parameter kept; the arcs'
// own poles are unchanged.
void gscbcv(const int& iModel, const int& iElement, const int& iOption, const int& iOption2, int& oCode);
// oIdentical 1 when the current range of each curve lies on the other within the model's tolerance t1.
void gsdie2(const int& iModel, const int& iFirst, const int& iSecond, const int& iMode, int& oIdentical,
            int& oCode);

// Surfaces of revolution and ruled surfaces. gstisf in this form: the kind of a Bezier patch grid that
// is ruled (6 a tabulated cylinder, 7 another ruled surface; any other grid is refused), oProfileDirection
// 1 when its profile runs along u (its rules along v), else 0, and its first rule (3 values, not
// normalised). gsctis writes the iso-parametric curve of a Bezier patch grid or a surface of revolution
// as a new Bezier curve element of the model: iDirection 0 at u = (iPatch, iValue), along v; 1 at v, along
// u (refused on a surface of revolution, whose parallels are circles). ypwiso writes the iso-parametric
// line of a plane, at u = iValue (iIso 1) or v = iValue, as a new line element of the plane's model
// bounded to [iStart, iEnd], its parameter the plane's other one.
void gstisf(const int& iModel, const int& iElement, int& oKind, int& oProfileDirection, double* oDirection,
            int& oWork, int& oCode);
void gsctis(const int& iModel, const int& iElement, const int& iDirection, const int& iPatch, const double& iValue,
            int& oCurve, int& oCode);
void ypwiso(const int& iElement, const int* iPatches, const int& iIso, const double& iValue, const double& iStart,
            const double& iEnd, int& oLine, int& oCode);

// Kernel routines of the minimum distances, the same-tangent extraction and the corner.
// The minimum distance between two elements: the distance and a point element on each.
void gsoipp(const int& iModel, const int& iFirst, const int& iSecond, double& oDistance, int& oPoint1, int& oPoint2,
            int& oCode);
// The points of a curve whose tangent is parallel to (iX, iY, iZ): their number (which may exceed the
// room of 12 given), then the arc and the local parameter of each of the first 12.
void yssptl(const int& iElement, const double& iX, const double& iY, const double& iZ, int& oCount, int* oArcs,
            double* oLocals, int& oCode);
// A line or a conic converted into the element form the corner works on; left unchanged on failure.
void gsctln(const int& iModel, const int& iElement, int& oConverted, int& oCode);
void gsctka(const int& iModel, const int& iElement, int& oConverted, int& oCode);
// The corner circle of iRadius between two curves near a point element: the circle element and the
// arc and local parameter of its tangency on each curve.
void gsobcc(const int& iModel, const int& iFirst, const int& iSecond, const double& iRadius, const int& iNear,
            int& oCircle, int& oArc1, double& oLocal1, int& oArc2, double& oLocal2, int& oCode);
// The unit normal iA x iB (BadShape for parallel or null vectors, nothing written).
void ynvvvv(const double* iA, const double* iB, double* oNormal, int& oCode);
// The angle in [0, 2 pi) from iReference to iVector turning about the unit iNormal (BadShape for a
// vector without a part across the normal, nothing written).
void ynvivv(const double* iNormal, const double* iReference, const double* iVector, double& oAngle, int& oCode);

// Kernel routines of the intersections and projections. Those that find several results leave them in
// the kernel's result pile: guspop gives their elements in turn, guccv1 and guccv2 the arc and local
// parameter of result iRank (from 1) on the first and the second curve, gucsur its patches and (u, v)
// on the surface, gucele the element of result curve iRank; gusend frees the pile. A new answer
// replaces the pile.
// Curve/curve and curve/surface intersection points: their number and the kernel's own status.
void gsoxm22(const int& iModel, const int& iFirst, const int& iSecond, int& oCount, int& oStatus, int& oCode);
void gsoxmb2(const int& iModel, const int& iCurve, const int& iSurface, int& oCount, int& oStatus, int& oCode);
// The projections of a point on a curve (a surface); ioCount: the caller's count in, their number out.
void gsopom(const int& iModel, const int& iPoint, const int& iCurve, int& ioCount, int& oCode);
void gsopob(const int& iModel, const int& iPoint, const int& iSurface, int& ioCount, int& oCode);
void guspop(int& oElement, int& oCode);
void gusend(int& oCode);
void guccv1(const int& iRank, int& oArc, double& oLocal, int& oCode);
void guccv2(const int& iRank, int& oArc, double& oLocal, int& oCode);
void gucsur(const int& iRank, int* oPatches, double* oUV, int& oCode);
void gucele(const int& iRank, int& oElement, int& oCode);
// The parameter t where the line (point, direction) of dimension 3 meets the plane (point, first and
// second direction): BadShape for a line along the plane.
void ynxxlh(const int& iDimension, const double* iLinePoint, const double* iLineDirection, const double* iPlanePoint,
            const double* iPlaneFirst, const double* iPlaneSecond, double& oParameter, int& oCode);
// Two planes: their line and a flag (0: they meet).
void gslxpp(const int& iModel, const int& iFirst, const int& iSecond, int& oLine, int& oFlag, int& oCode);
// A plane and a canonical surface, a plane and another surface, two surfaces: the number of result
// curves (in the pile). gscxss answers 2997 with its curves when it computed part of them.
void gscxpa(const int& iModel, const int& iPlane, const int& iOther, const int& iOption, int& oCount, int& oCode);
void gscxps(const int& iModel, const int& iPlane, const int& iOther, const int& iOption, int& oCount, int& oCode);
void gscxss(const int& iModel, const int& iFirst, const int& iSecond, const int& iOption, int& oCount, int& oCode);
// A curve projected on a surface: a result element and a result type. gslplp (a line on a plane)
// answers 2329 when the line projects onto a single point.
void gslplp(const int& iModel, const int& iLine, const int& iPlane, int& oResult, int& oType, int& oCode);
void gscpls(const int& iModel, const int& iLine, const int& iSurface, int& oResult, int& oType, int& oCode);
void gskpkp(const int& iModel, const int& iConic, const int& iPlane, int& oResult, int& oType, int& oCode);
void gscpcp(const int& iModel, const int& iCurve, const int& iPlane, int& oResult, int& oType, int& oCode);
void gscpcs(const int& iModel, const int& iCurve, const int& iSurface, int& oResult, int& oType, int& oCode);

// Containers (type 0). gircur gives the current workspace (the current model). gisels walks the
// elements a container holds, gisset the members of a set of containers (subtype 35 or 37), in
// creation order: ioCursor starts at 0; each call gives the next one with oPresent 1, or oPresent 0
// and oEnd 1 once none is left. A holder of another type is refused.
void gircur(int& oWorkspace, int& oCode);
void gisels(const int& iContainer, int& ioCursor, int& oElement, int& oPresent, int& oEnd, int& oCode);
void gisset(const int& iSet, int& ioCursor, int& oMember, int& oPresent, int& oEnd, int& oCode);
// Dittos (type 28) and details. lecdpa gives the element a ditto instantiates (its first parent; an
// element of another type, or a ditto without one, is refused); lecpa1 the first parent of any element
// (0 when it has none; iOption not used); recesc walks the elements of type iType that a container
// holds, in creation order, as gisels does (oEnd 1 once none is left).
void lecdpa(const int& iDitto, int& oElement, int& oCode);
void lecpa1(const int& iElement, const int& iOption, int& oParent, int& oCode);
void recesc(const int& iContainer, const int& iType, int& ioCursor, int& oElement, int& oEnd, int& oCode);

// Legacy solids, CSG primitives and B-rep faces (layouts in KOROlvSolidBlocks.h). A solid's history:
// its entry count, then its entries as triples of 4-byte integers into a table of room for iEntries
// entries (a smaller one is refused, as is a value that is not a whole number).
void csgllh(const int& iSolid, int& oEntries, int& oCode);
void csglhi(const int& iSolid, const int& iEntries, int32_t* oTable, int& oCode);
// The parents of an element: their count, then into a buffer of iCapacity.
void lectp0(const int& iElement, int& oCount, int& oCode);
void lectp1(const int& iElement, const int& iCapacity, int* oParents, int& oCode);
// The rank (from 1) of a primitive among a solid's parents, and the CSG identifier the solid gives the
// primitive of that rank ("<solid identifier>_<rank>") into a buffer of iCapacity bytes.
void lecnu2(const int& iSolid, const int& iElement, int& oRelative, int& oCode);
void csgaid(const int& iSolid, const int& iRelative, char* oText, const int& iCapacity, int& oLength, int& oCode);
// Datum iRank (from 1) of a primitive: kind 1 a point, 2 a vector (3 values), 3 a plane equation
// (4), 4 a real (1), 5 an angle in radians (1).
void soclpt(const int& iElement, const int& iKind, const int& iRank, double* oValues, int& oCode);
// A prism's profile: contour count, domain count, sketch plane equation (4 values); the curve count of
// each domain into a buffer of iCapacity.
void soclp1(const int& iElement, int& oContours, int& oDomains, double* oPlane, int& oUnused, int& oCode);
void soclto(const int& iElement, const int& iCapacity, int* oCounts, int& oCode);
// Flags: an operation inactive (1), a primitive's external links, a solid up to date (1).
void soclva(const int& iElement, int& oInactive, int& oCode);
void solext(const int& iElement, int& oLinks, int& oCode);
void csgqaj(const int& iSolid, int& oUpToDate, int& oCode);
// Sets the subtype, the type of an element.
void modtys(const int& iElement, const int& iSubtype, int& oCode);
void modtyp(const int& iElement, const int& iType, int& oCode);
// The face-record table of an element: its first record index and record count.
void sofrlh(const int& iElement, int& oFirst, int& oCount, int& oCode);
// Visual word of an element; 1 when a visual word is opaque; its colour code.
void lecivi(const int& iElement, int& oVisual, int& oCode);
int velopq(const int& iVisual);
void velcol(const int& iVisual, int& oColour);
// The length unit of a model.
void giruni(const int& iModel, double& oUnit, int& oCode);
// Walks of members from ioCursor 0: each call gives the next one with oEnd 0, or oEnd 1 once none is
// left. The items of a set (type 35), the edges of a face (type 6, loop after loop); the faces of a
// B-rep or skin with their number (from 1) and the element that holds the face's result.
void lecitm(const int& iSet, int& ioCursor, int& oElement, int& oEnd, int& oCode);
void lecpas(const int& iFace, int& ioCursor, int& oEdge, int& oEnd, int& oCode);
void lecpsu(const int& iElement, int& ioCursor, int& oFace, int& oResult, int& oEnd, int& oCode);
// The relation numbers of a B-rep solid as a work array of 4-byte integers (given back with detes).
void solidh(const int& iSolid, void*& oArray, int& oCount, int& oCode);
// The axis of a plane equation (a x + b y + c z = d): nine values by rows whose columns are the
// origin (the point nearest the world origin), a first and a second direction (unit, right-handed
// with the normal). trpl maps such an axis by a transformation of 12 values (matrix by columns,
// translation).
void eparmp(const double* iEquation, double* oAxis, int& oCode);
void trpl(const double* iTransformation, double* ioAxis, int& oCode);
// Request 100: the point of a point element, or the start point of a curve, as the third output.
void tmnextg(const int& iRequest, const int& iElement, int& oType, int& oCount, double* oPoint, int& oCode);
// The analysis of a solid that is one box, cylinder or cone in its positioning (a similitude), into
// 11 values: volume, centre (3), mass, not used (4), density, surface area. gsdifv sets the density.
void girana(const int& iModel, const int& iSolid, double* oResults, int& oCode);
void gsdifv(const int& iModel, const int& iSolid, const double& iDensity, int& oCode);
// The faces of a solid in result form, after iPrevious (0: from the first); oEnd 1 once none is left.
void sofrsa(const int& iSolid, const int& iMode, const int& iPrevious, int& oNext, int& oEnd, int& oCode);
// The class of an edge entity.
void soacvf(const int& iEntity, int& oClass, int& oCode);
// The free border of faces: the edges that bound one of them only, in face order, as a work array of
// 4-byte integers.
void ytlkf2b(const int& iCount, const int* iFaces, void*& oBorder, int& oBorderCount, int& oCode);
// Kernel routines of paths and face keys (scripted answers): the pile of a path entry; its centre,
// surface and length; the relative number of a face; a path's type and face references (node,
// surface type, surface number) as a work array, with a second work array (scripted integers: type,
// count, references); the two item stacks of a path; the limit and adjacent items of a rolling path
// (four integers each: path stack, not used, key stack, side code) as work arrays (scripted integers:
// the counts, then the items). Work arrays are given back with detes.
void sortpat(const int& iEntry, const int& iPath, const int& iContext, const int& iOption, int& oPile, int& oCode);
void sobinf(const int& iPile, double* oCentre, double& oSurface, double& oLength, int& oCode);
void soljrf(const int& iNode, const int& iSurfaceType, const int& iSurfaceNumber, int& oRelative, int& oCode);
void solep0(const int& iPath, int& oType, int& oCount, void*& oReferences, void*& oWork, int& oCode);
void solepa(const int& iPath, const int& iMode, int& oFirstStack, int& oSecondStack, int& oCode);
void sorsr1(const int& iFirstStack, const int& iSecondStack, int& oLimitCount, void*& oLimits,
            int& oAdjacentCount, void*& oAdjacent, int& oCode);
void sorsrs(const int& iFirstStack, const int& iSecondStack, int& oLimitCount, void*& oLimits, int& oCode);

// Sweep primitives (blocks in KOROlvSolidBlocks.h). soclpl: the reference plane and axis system
// elements. soclpg: for kind 1 (profile), 2 (centre curve) or 3 (spine) its indicator, its domain
// count and its elements as a work array of 4-byte integers (null when none; given back with detes).
void soclpl(const int& iElement, int& oPlane, int& oAxis, int& oCode);
void soclpg(const int& iElement, const int& iKind, int& oIndicator, int& oDomains, void*& oElements, int& oCount,
            int& oCode);
// The start and end points and unit tangents of a curve element, 12 values (its description
// chain's first curve for an element that describes none itself).
void tmends(const int& iElement, double* oEnds, int& oCode);
// A chain of curves: ytcotg counts the junctions where consecutive curves meet with tangents more
// than iTolerance radians apart (or do not meet); sensco gives each curve's sense along the chain
// (+1 when it runs towards the next one, -1 against).
void ytcotg(const int* iElements, const int& iCount, const double& iTolerance, int& oAnomalies, int& oCode);
void sensco(const int* iElements, const int& iCount, const double& iTolerance, int* oSenses, int& oCode);
// The contour of a chain of curves: code 0 when their ends and end tangents lie in one plane, 17 when
// they do not.
void conton(const int* iElements, const int& iCount, int& oCode);
// Coloured faces. recptt: the elements related to an element (naming it among their parents) into a
// new stack, given back with finpil: for a negative kind, the path elements whose path type is that
// kind (-6: the rolling-surface paths that carry a face's colour), else the elements of that type;
// code 1, and no stack, when there is none. velaet: the mark type of a visual word (bits 24 to 27; 8
// marks a coloured face, whose colour index is bits 16 to 22).
void recptt(const int& iElement, const int& iKind, int& oStack, int& oCode);
void velaet(const int& iVisual, int& oMarkType);

// The geometric type of an element of a model (10: planar), with evaluation (mode 2) or without
// (mode 1); a path's type is what its block 191 holds, in either mode.
void girfty(const int& iModel, const int& iElement, const int& iMode, int& oType, int& oCode);
// Checks a legacy 3 x 4 matrix (iSize 3; the 3 x 3 part by columns, then the translation): code 0 when
// it is finite and regular, oValue its determinant.
void wnmnm4(const int& iSize, const double* iMatrix, double& oValue, int& oCode);

// Chamfer and draft elements (scripted answers). soclch5: the chamfer's constraint count; soclcha: its
// constraint table, seven 4-byte integers per constraint (bloc, type, kind, value stack, edge,
// propagation, inversion) into a table of iCount records. socld1 (scripted integers: type, iferm,
// propagation, not kept, bloc count, parting count, partings), socld2 of bloc iBloc (integers: implicit
// direction, direction element, not kept, constraint count, neutral count, neutrals; reals: the
// direction), socld3 of constraint iConstraint (integers: face count, faces; real: the angle); their
// lists are work arrays of 4-byte integers given back with detes.
void soclch5(const int& iElement, int& oCount, int& oCode);
void soclcha(const int& iElement, const int& iCount, int* oTable, int& oCode);
void socld1(const int& iElement, int& oType, int& oIferm, int& oPropagation, int& oUnused, void*& oPartings,
            int& oPartingCount, int& oBlocCount, int& oCode);
void socld2(const int& iElement, const int& iBloc, int& oImplicit, double* oDirection, int& oDirElement,
            int& oUnused, void*& oNeutrals, int& oNeutralCount, int& oConstraintCount, int& oCode);
void socld3(const int& iElement, const int& iBloc, const int& iConstraint, double& oAngle, void*& oFaces,
            int& oFaceCount, int& oCode);
// Value iRank of a stack of values as a real (scripted reals, one per call, after the stack and the
// rank are checked).
void lecpil(const int& iStack, const int& iRank, double& oValue, int& oCode);
// Thickness operations (scripted answers): the number of blocks; the blocks' values (8-byte reals)
// and their face stacks (4-byte integers), one per block, as two work arrays given back with detes.
void socle1(const int& iOperation, int& oCount, int& oCode);
void soclep(const int& iOperation, int& oCount, void*& oValues, void*& oStacks, int& oCode);
// The path elements of a face relation of an operation (scripted answer) as a work array of 4-byte
// integers, given back with detes.
void sosjtp(const int& iNode, const int& iRelation, int& oCount, void*& oPaths, int& oCode);
// A topological query on an element by query code (scripted answer).
void sofitop(const int& iElement, const int& iQuery, int& oAnswer, int& oCode);

// Until operations (scripted answers): soclu0 its type, propagation and block count; soclu1 for one
// block its relimitation type, its object to swap (0: none) and its swapping objects as a work array of
// 4-byte integers, given back with detes.
void soclu0(const int& iOperation, int& oType, int& oPropagation, int& oCount, int& oCode);
void soclu1(const int& iOperation, const int& iBlock, int& oTypeRelim, int& oObjectToSwap, int& oCount,
            void*& oObjects, int& oCode);

// Shell and skin elements (scripted answers). soclsh: a shell's two offsets, the stack of the faces it
// removes (0: none) and its constraint count. sol245: the support element of a skin (0: none) and its
// flag. anlcle: the analysis of an element, its answer.
void soclsh(const int& iElement, double& oOffset1, double& oOffset2, int& oStack, int& oConstraints, int& oCode);
void sol245(const int& iElement, int& oSupport, int& oFlag, int& oCode);
void anlcle(const int& iElement, int& oAnswer, int& oCode);

// The plane of a composite curve (type 12 whose description chain 122 lists its pieces): oPoint its
// start, oFirst its unit start tangent and oSecond the unit direction of its plane across oFirst, on
// the side of the first piece end or tangent that leaves the line of oFirst; pieces along that line
// give oSecond = oFirst (no plane of their own). Code 17, as conton, when the pieces' ends and end
// tangents lie in no one plane.
void ccvlxt(const int& iCurve, double* oPoint, double* oFirst, double* oSecond, int& oCode);

#endif
