#pragma once
// The other header of that name.
