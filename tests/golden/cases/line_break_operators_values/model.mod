// A line break never falls inside an operator of two characters in the
// values either: initval, the stochastic shocks and Sigma_e.
var y;
varexo e u;
parameters m0 m1 m2 m3 m4 m5 m6 m7 m8 m9 elasticity_of_substitution_between_capital_and_labour_in_the_ elasticity_of_substitution_between_capital_and_labour_in_the_f elasticity_of_substitution_between_capital_and_labour_in_the_first_sect;
model;
y = e + u;
end;
initval;
y = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect.^m0;
y = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect.*m1;
y = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect./m2;
y = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect.'*m3;
y = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect.<m4;
y = elasticity_of_substitution_between_capital_and_labour_in_the_first_sect.>m5;
end;
shocks;
var e;
stderr elasticity_of_substitution_between_capital_and_labour_in_the_.^m6;
var e, u = elasticity_of_substitution_between_capital_and_labour_in_the_f./m7;
end;
Sigma_e = [(elasticity_of_substitution_between_capital_and_labour_in_the_f.*m8) ; 0.1 (elasticity_of_substitution_between_capital_and_labour_in_the_f.'*m9)];
