#ifndef KOROlvSolidBlocks_h
#define KOROlvSolidBlocks_h

// Data blocks of legacy solids, CSG primitives and B-rep faces (kinds of KOROlvElement::blocks).
// Blocks read as bytes (14, 110, 190, 195, 224 and a record table in block 2) hold their bytes packed
// into the doubles, in order; adresc reports their length in 8-byte words.
//
// Elements: a solid is type 17 (subtype 1 or 2) whose parents are its primitives, ranked from 1; a CSG
// primitive is type 18 whose subtype is its kind (3 box, 4 prism, 7 cylinder, 9 cone, 99 plane, ...);
// a face is type 6 whose first parent is its surface and whose members are its edges; a B-rep (24) or
// skin (13) has its faces as members (a skin its faces as parents too), a solid its faces in result
// form; a B-rep solid is type 254, subtype 2. Face records in a block of kind 2: from byte
// 40 + 24 x first, each with its length in 8-byte words (16-bit) at byte 0, its face number (16-bit)
// at byte 10 and its value (32-bit) at byte 16.
namespace KOROlvBlock
{
// A primitive's positioning: 12 values, the 3 x 3 matrix by columns, then the translation.
inline constexpr int Positioning = 2;
// Visual attributes: the visual word is the second 32-bit word. On a plane primitive: a 16-bit
// orientation word at byte 4 and its axis (nine doubles, by rows: origin, first, second direction
// as columns) from byte 8.
inline constexpr int Visual = 14;
// In a visual word: the opaque bit; the colour code is the low byte.
inline constexpr int OpaqueBit = 0x100;
// In the visual word of a coloured face: its colour index from bit 16 (7 bits), its mark type from
// bit 24 (4 bits; 8 for a coloured face).
inline constexpr int FaceColourShift = 16;
inline constexpr int MarkTypeShift = 24;
inline constexpr int ColouredFaceMark = 8;
// A solid's history: three values per entry (operation code, left reference, right reference).
inline constexpr int History = 11;
// A primitive's data by kind: points (3 values each), vectors (3), plane equations (a, b, c, d with
// a x + b y + c z = d), reals (1).
inline constexpr int Points = 61;
inline constexpr int Vectors = 62;
inline constexpr int PlaneEquations = 63;
inline constexpr int Reals = 64;
// A prism's profile: contour count, domain count, sketch plane equation (4 values).
inline constexpr int Profile = 65;
// A prism's curve count per domain.
inline constexpr int DomainCurves = 66;
// A face's loop sizes (edges per loop, in the order of its members).
inline constexpr int Loops = 70;
// A B-rep solid's relation numbers.
inline constexpr int Relations = 71;
// A primitive's external-links word (absent: 0).
inline constexpr int ExternalLinks = 72;
// An operation's inactivity flag (absent: active).
inline constexpr int Inactive = 73;
// A solid's up-to-date flag (absent: up to date).
inline constexpr int UpToDate = 74;
// A face-record table: first record index, record count.
inline constexpr int FaceRecords = 75;
// A solid's density (absent: 1).
inline constexpr int Density = 76;
// An edge's class (123: an edge along a hole; absent: 0).
inline constexpr int EdgeClass = 77;
// A path's record: its path type is the second 32-bit word.
inline constexpr int PathRecord = 190;
// Present on a smart solid (one that keeps B-reps of its own on chain 122).
inline constexpr int Smart = 195;
// A support table: a 16-bit entry count at byte 6, entries of three 16-bit words (kind, key, value)
// from byte 24.
inline constexpr int Supports = 224;
// An element's CSG identifier text.
inline constexpr int Identifier = 110;
// A sweep's reference plane and axis system elements.
inline constexpr int SweepFrames = 80;
// A sweep's profile (81), centre curve (82) and spine (83): indicator, domain count, elements.
inline constexpr int SweepProfile = 81;
// A path's geometric type (one value; 10: planar).
inline constexpr int PathGeometry = 191;
} // namespace KOROlvBlock

#endif
