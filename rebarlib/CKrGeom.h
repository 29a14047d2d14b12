#pragma once
// Empty base of the rebar library's geometry classes.

class CKrGeom
{
};
