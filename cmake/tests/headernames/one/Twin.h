#pragma once
// One of two headers of one name.
