// A line break never falls inside an operator of two characters: each one
// below meets the end of a line in _ff, and the break goes before its first
// character. Equations are held as runs of pieces (c9's '.' ends a
// full run), a loop's as its copies; '#' lines keep their blanks.
var c1-c9 k;
varexo e;
parameters m0 m1 m2 m3 m4 m5 m6 m7 m8 w r0 r1 r2 r3 r4 r5 r6 elasticity_of_substitution_between_ elasticity_of_substitution_between_capital_and_labour_in_t elasticity_of_substitution_between_capital_and_labour_in_the_first_sec elasticity_of_substitution_between_capital_and_labour_in_the_first_sect;
model;
c1 = elasticity_of_substitution_between_capital_and_labour_in_t*k(-1).^m0 + e;
c2 = elasticity_of_substitution_between_capital_and_labour_in_t*k(-1).*m1 + e;
c3 = elasticity_of_substitution_between_capital_and_labour_in_t*k(-1)./m2 + e;
c4 = elasticity_of_substitution_between_capital_and_labour_in_t*k(-1).'*m3 + e;
c5 = elasticity_of_substitution_between_capital_and_labour_in_t*k(-1).<m4 + e;
c6 = elasticity_of_substitution_between_capital_and_labour_in_t*k(-1).>m5 + e;
# q0 = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect == r0;
# q1 = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect <= r1;
# q2 = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect >= r2;
# q3 = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect /= r3;
# q4 = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect != r4;
# q5 = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect .<= r5;
# q6 = elasticity_of_substitution_between_capital_and_labour_in_the_first_sec .<= r6;
c9 = elasticity_of_substitution_between_*k(-1)*m1+m2+m3+m4+m5+m6+m7+w.^m8;
do i = 7 to 7;
c$i = elasticity_of_substitution_between_capital_and_labour_in_t*k(-1).^m7 + c$i(-1);
endo;
c8 = q0 + q1 + q2 + q3 + q4 + q5 + q6;
k = c1;
end;
