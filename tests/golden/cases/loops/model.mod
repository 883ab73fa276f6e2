// do loops with and without by, nested loops, sum and prod, indexed names,
// bare indices, loop indices as leads, '#' lines inside loops.
var c1 c2 c3 k1_1 k1_2 k2_1 k2_2;
varexo e1 e2;
parameters a1 a2;
model;
do i = 1 to 3 by 2;
# g = i;
c$i = a1*c$i(-1) + i;
endo;
c2 = prod(j = 1 to 2: a$j) + sum(j = 2 to 1: e$j);
do i = 1 to 2;
  do j = 1 to 2;
  k$i$j = k$i$j(-1) + e$j(i) + c1(-j);
  endo;
endo;
do i = 5 to 4;
c1 = 0;
endo;
end;
