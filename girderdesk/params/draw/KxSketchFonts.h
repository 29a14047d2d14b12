#pragma once
// The two shape fonts every sketch window of GirderDesk loads before it
// draws: <font folder>/fsdb_e.shx, then <font folder>/fsdb.shx.
class CKgDatabase;

bool LoadSketchFonts(CKgDatabase& database);
