/* a /* b */ k */ var x;
/*/* b */ k */ periods 2;
/* outer
/* inner */
still */ periods 3;
/* outer
  /* inner */
still */ periods 4;
/* a
// b */
k */ periods 5;
  print x;  

;
x = 1 // note
;
#include foo.src;
x = a/b;
initvalf foo;
sigma_e_x = 1;
x = 1 +
    var_y;
periods 6; /* unterminated