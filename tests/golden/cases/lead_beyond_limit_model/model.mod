// A lag beyond 100000 periods, a typo of a few zeros, ends the run at once
// with status 1, instead of writing a program of one row per period.
var k i;
varexo e;
parameters delta;
delta = 0.1;
model;
k = (1-delta)*k(-1000000000) + i;
i = e;
end;
steady;
