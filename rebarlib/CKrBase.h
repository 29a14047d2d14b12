#pragma once
// Empty root class exported by the rebar library.

class CKrBase
{
};
