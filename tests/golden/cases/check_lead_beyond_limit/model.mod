// A check ends at a lead beyond 100000 periods as the translation does,
// with the leads beyond 1000 before it.
var k i;
varexo e;
model;
k = k(-5000) + k(-1000000000) + i(+100000000);
i = e;
end;
